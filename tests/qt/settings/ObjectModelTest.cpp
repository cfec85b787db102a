/*
 * Tests ObjectModel, a list model of QObjects that views read through a single role. append
 * reparents each object to the model and move reorders rows. remove and clear drop rows and delete
 * the objects later from the event loop, so tests flush deferred deletes before checking. Qt's
 * item-model tester watches the model through a proxy that passes only the object role. A subclass
 * builds indexes for rows past the end, so that data can be checked on a row that does not exist.
 */
#include "qt/settings/ObjectModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
    QObject *named(const QString &name)
    {
        auto *object = new QObject;
        object->setObjectName(name);
        return object;
    }

    // Each row is read through the object role and dereferenced, so every row must hold a non-null
    // QObject.
    QStringList names(const ObjectModel &model)
    {
        QStringList result;
        for(int row = 0; row < model.rowCount(); ++row)
        {
            result.append(model.data(model.index(row), ObjectModel::ObjectRole).value<QObject *>()->objectName());
        }
        return result;
    }

    /// Reaches rows that a view would never ask for.
    class ProbedModel : public ObjectModel
    {
    public:
        using ObjectModel::ObjectModel;

        QModelIndex indexOfAnyRow(int row) const
        {
            // createIndex skips the row check that index() applies, so the index may point past
            // the last row.
            return createIndex(row, 0);
        }
    };

    /// The model's rows as the item-model tester sees them. The tester also wants text, colours
    /// and sizes in Qt's own roles, where the model answers with the object as QML reads it; the
    /// proxy hides those roles, so the tester judges only the row bookkeeping.
    class ObjectRoleOnly : public QIdentityProxyModel
    {
    public:
        explicit ObjectRoleOnly(QAbstractItemModel *source)
        {
            setSourceModel(source);
        }

        QVariant data(const QModelIndex &index, int role) const override
        {
            return role == ObjectModel::ObjectRole ? QIdentityProxyModel::data(index, role) : QVariant{};
        }
    };

    void runDeferredDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TEST(ObjectModel, keepsViewsConsistentThroughAppendMoveRemoveAndClear)
    {
        ObjectModel model{ nullptr };
        ObjectRoleOnly rows{ &model };
        // In fatal mode, any bookkeeping mismatch stops the run at the signal that caused it.
        QAbstractItemModelTester tester{ &rows, QAbstractItemModelTester::FailureReportingMode::Fatal };
        QObject *first = named("first");
        QObject *second = named("second");
        QObject *last = named("last");
        for(QObject *object : { first, second, last })
        {
            model.append(object);
        }
        EXPECT_EQ(first->parent(), &model);
        EXPECT_EQ(model.count(), 3);

        // Moves in both directions; the second argument is the row the object has after the move.
        model.move(last, 0);
        EXPECT_EQ(names(model), (QStringList{ "last", "first", "second" }));
        model.move(last, 2);
        EXPECT_EQ(names(model), (QStringList{ "first", "second", "last" }));

        QSignalSpy moved{ &model, &QAbstractItemModel::rowsMoved };
        // first is already at row 0, so no rowsMoved is emitted.
        model.move(first, 0);
        EXPECT_EQ(moved.count(), 0);

        QPointer<QObject> removed{ second };
        model.remove(second);
        EXPECT_EQ(names(model), (QStringList{ "first", "last" }));
        EXPECT_FALSE(removed.isNull()) << "deleted from the event loop";
        runDeferredDeletes();
        EXPECT_TRUE(removed.isNull());

        QPointer<QObject> cleared{ first };
        // clear schedules its objects for deletion in the same deferred way.
        model.clear();
        EXPECT_EQ(model.rowCount(), 0);
        runDeferredDeletes();
        EXPECT_TRUE(cleared.isNull());
    }

    TEST(ObjectModel, removingAnAbsentObjectChangesNothing)
    {
        ObjectModel model{ nullptr };
        model.append(named("member"));
        QObject stranger;
        QSignalSpy removed{ &model, &QAbstractItemModel::rowsRemoved };
        model.remove(&stranger);
        runDeferredDeletes();
        EXPECT_EQ(removed.count(), 0);
        EXPECT_EQ(model.count(), 1);
        // remove did not take the stranger into the model or reparent it.
        EXPECT_EQ(stranger.parent(), nullptr);
    }

    TEST(ObjectModel, clearingAnEmptyModelStillResetsItOnce)
    {
        ObjectModel model{ nullptr };
        QSignalSpy reset{ &model, &QAbstractItemModel::modelReset };
        // clear resets the model even when there are no rows to remove.
        model.clear();
        EXPECT_EQ(reset.count(), 1);
    }

    TEST(ObjectModel, dataGivesTheObjectForEveryRoleAndNothingForABadRow)
    {
        ProbedModel model{ nullptr };
        QObject *object = named("only");
        model.append(object);
        EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{ { 257, "object" } }));
        // Role 1000 and Qt's display and edit roles all return the object too, so data ignores
        // which role is asked for.
        for(const int role : { int{ ObjectModel::ObjectRole }, 1000, int{ Qt::DisplayRole }, int{ Qt::EditRole } })
        {
            EXPECT_EQ(model.data(model.index(0), role).value<QObject *>(), object) << role;
        }
        // Row 1 does not exist and a default index has no row; both give an invalid QVariant.
        EXPECT_FALSE(model.data(model.indexOfAnyRow(1), ObjectModel::ObjectRole).isValid());
        EXPECT_FALSE(model.data(QModelIndex{}, ObjectModel::ObjectRole).isValid());
    }
} // namespace
