/*
 * A leaf stores its formatted value and its layout flag once; QML only reads them.
 */
#include "qt/treemodel/Leaf.h"

namespace YarvoQt::TreeModel
{
    Leaf::Leaf(QObject *parent, QString label, QString value, bool displayOnOneLine, int priority)
        : Node{ parent, std::move(label), priority, NodeType::Leaf }
        , m_value{ std::move(value) }
        , m_displayOnOneLine{ displayOnOneLine }
    {}
} // namespace YarvoQt::TreeModel
