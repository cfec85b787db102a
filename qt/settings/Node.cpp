/*
 * Base of every tree node; it owns its Meta through a unique pointer, so the Meta lives exactly as
 * long as the node.
 */
#include "qt/settings/Node.h"

namespace YarvoQt::Settings
{
    Node::Node(QObject *parent, std::unique_ptr<Meta> meta, SettingType settingType)
        : QObject{ parent }
        , m_meta{ std::move(meta) }
        , m_settingType{ settingType }
    {}

    Node::~Node() = default;

    Meta *Node::meta() const
    {
        return m_meta.get();
    }

    Node::SettingType Node::settingType() const
    {
        return m_settingType;
    }
} // namespace YarvoQt::Settings
