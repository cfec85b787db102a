/*
 * A group's children are listed for QML by descending priority. The priority is read through the
 * Qt property system, so a child without one sorts as 0.
 */
#include "qt/treemodel/Container.h"

#include <QVariant>

#include <algorithm>

namespace YarvoQt::TreeModel
{
    Container::Container(QObject *parent, QString label, int priority)
        : Node{ parent, std::move(label), priority, NodeType::Container }
    {}

    QList<QObject *> Container::childNodes() const
    {
        QList<QObject *> nodes = children();
        // stable_sort keeps the order children were added in whenever their priorities tie.
        std::stable_sort(nodes.begin(), nodes.end(), [](const QObject *a, const QObject *b) {
            return a->property("priority").toInt() > b->property("priority").toInt();
        });
        return nodes;
    }
} // namespace YarvoQt::TreeModel
