#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt::TreeModel
{
    /// One node of a read-only information tree; everything is fixed at construction.
    /// Siblings are listed by descending priority.
    class Node : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(NodeType nodeType READ nodeType CONSTANT)
        Q_PROPERTY(QString label READ label CONSTANT)
        Q_PROPERTY(int priority READ priority CONSTANT)

    public:
        enum class NodeType
        {
            Container = 0,
            Leaf = 1,
        };
        Q_ENUM(NodeType)

        Node(QObject *parent, QString label, int priority, NodeType nodeType);

        NodeType nodeType() const
        {
            return m_nodeType;
        }

        const QString &label() const
        {
            return m_label;
        }

        int priority() const
        {
            return m_priority;
        }

    private:
        QString m_label;
        int m_priority;
        NodeType m_nodeType;
    };
} // namespace YarvoQt::TreeModel
