#pragma once

#include "qt/settings/Container.h"

namespace YarvoQt::Settings
{
    class BoolValue;

    /// A group with an on/off switch. The switch is not one of the children; its changes reach
    /// anySettingChanged like theirs.
    class EnablableContainer : public Container
    {
        Q_OBJECT
        Q_PROPERTY(QObject *enabled READ enabled CONSTANT)

    public:
        EnablableContainer(QObject *parent, BoolValue *enabled, std::unique_ptr<Meta> meta);

        QObject *enabled() const;
        BoolValue *enabledSwitch() const;

        /// The switch first, then the children.
        void resetToDefault() override;

    signals:
        /// Declared for QML; the switch's own valueChanged carries its changes.
        void enabledChanged();

    private:
        BoolValue *m_enabled;
    };
} // namespace YarvoQt::Settings
