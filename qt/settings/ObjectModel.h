#pragma once

#include <QAbstractListModel>
#include <QVector>

/// An ordered list of QObjects for QML views, each row's object under the role "object". The model
/// is the QObject parent of what it holds; removed objects are deleted from the event loop.
class ObjectModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ObjectRole = Qt::UserRole + 1;

    explicit ObjectModel(QObject *parent);

    /// The number of objects; 0 below a row.
    int rowCount(const QModelIndex &parent = QModelIndex{}) const override;
    /// The object of the row, whatever the role; an invalid value for a row outside the list.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const;
    const QVector<QObject *> &objects() const;

    void append(QObject *object);
    /// Does nothing for an object that is not in the list.
    void remove(QObject *object);
    /// Moves an object to a row; nothing for an absent object or one already there.
    void move(QObject *object, int row);
    void clear();

private:
    QVector<QObject *> m_objects;
};
