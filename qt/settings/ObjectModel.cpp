/*
 * Exposes a vector of QObject pointers as a flat list model, wrapping every change in the matching
 * begin/end notifications so that views update rows in place. Appended objects are reparented to
 * the model; removed or cleared ones are deleted later from the event loop, after views have
 * dropped their rows.
 */
#include "qt/settings/ObjectModel.h"

#include <algorithm>

ObjectModel::ObjectModel(QObject *parent)
    : QAbstractListModel{ parent }
{}

int ObjectModel::rowCount(const QModelIndex &parent) const
{
    // A list: rows have no children, or views would nest the list inside each row.
    return parent.isValid() ? 0 : m_objects.size();
}

QVariant ObjectModel::data(const QModelIndex &index, int /*role*/) const
{
    if(index.row() < 0 || index.row() >= m_objects.size())
    {
        return {};
    }
    return QVariant::fromValue(m_objects.at(index.row()));
}

QHash<int, QByteArray> ObjectModel::roleNames() const
{
    return { { ObjectRole, "object" } };
}

int ObjectModel::count() const
{
    return m_objects.size();
}

const QVector<QObject *> &ObjectModel::objects() const
{
    return m_objects;
}

void ObjectModel::append(QObject *object)
{
    const int row = m_objects.size();
    beginInsertRows({}, row, row);
    m_objects.append(object);
    // Reparenting means the model deletes the object with itself if it is never removed.
    object->setParent(this);
    endInsertRows();
}

void ObjectModel::remove(QObject *object)
{
    const int row = m_objects.indexOf(object);
    if(row < 0)
    {
        return;
    }
    beginRemoveRows({}, row, row);
    m_objects.remove(row);
    endRemoveRows();
    // Deletion comes after endRemoveRows and is deferred, so views handling the removal still find
    // the object alive.
    object->deleteLater();
}

void ObjectModel::move(QObject *object, int row)
{
    const int from = m_objects.indexOf(object);
    if(from < 0 || from == row || row < 0 || row >= m_objects.size())
    {
        return;
    }
    // Qt's destination row counts positions before the move, so moving down goes one further.
    beginMoveRows({}, from, from, {}, row > from ? row + 1 : row);
    // Example: in [A,B,C,D], moving D to row 1 gives [A,D,B,C]; moving A to row 2 gives [B,C,A,D],
    // with Qt destination 3.
    if(row < from)
    {
        std::rotate(m_objects.begin() + row, m_objects.begin() + from, m_objects.begin() + from + 1);
    }
    else
    {
        std::rotate(m_objects.begin() + from, m_objects.begin() + from + 1, m_objects.begin() + row + 1);
    }
    endMoveRows();
}

void ObjectModel::clear()
{
    beginResetModel();
    for(QObject *object : qAsConst(m_objects))
    {
        object->deleteLater();
    }
    m_objects.clear();
    endResetModel();
}
