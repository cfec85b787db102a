/*
 * Every node gets its label, priority and type here, and they never change.
 */
#include "qt/treemodel/Node.h"

namespace YarvoQt::TreeModel
{
    Node::Node(QObject *parent, QString label, int priority, NodeType nodeType)
        : QObject{ parent }
        , m_label{ std::move(label) }
        , m_priority{ priority }
        , m_nodeType{ nodeType }
    {}
} // namespace YarvoQt::TreeModel
