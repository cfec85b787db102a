#pragma once

#include "qt/treemodel/Node.h"

#include <QList>

namespace YarvoQt::TreeModel
{
    /// A labelled group; its children are its QObject children.
    class Container : public Node
    {
        Q_OBJECT
        Q_PROPERTY(QList<QObject *> childNodes READ childNodes CONSTANT)

    public:
        Container(QObject *parent, QString label, int priority);

        /// The children by descending priority; equal priorities keep the order they were added in.
        QList<QObject *> childNodes() const;
    };
} // namespace YarvoQt::TreeModel
