/*
 * Wires an on/off switch into the group: its changes raise anySettingChanged, and a reset clears
 * it before the children. QML gets it as a plain QObject, C++ as BoolValue.
 */
#include "qt/settings/EnablableContainer.h"

#include "qt/settings/BoolValue.h"

namespace YarvoQt::Settings
{
    EnablableContainer::EnablableContainer(QObject *parent, BoolValue *enabled, std::unique_ptr<Meta> meta)
        : Container{ parent, std::move(meta), SettingType::EnablableContainer }
        , m_enabled{ enabled }
    {
        // The switch is not a child, so without this connection its toggles would not reach
        // anySettingChanged.
        connect(m_enabled, &Leaf::valueChanged, this, &Container::anySettingChanged);
    }

    QObject *EnablableContainer::enabled() const
    {
        return m_enabled;
    }

    BoolValue *EnablableContainer::enabledSwitch() const
    {
        return m_enabled;
    }

    void EnablableContainer::resetToDefault()
    {
        m_enabled->resetToDefault();
        Container::resetToDefault();
    }
} // namespace YarvoQt::Settings
