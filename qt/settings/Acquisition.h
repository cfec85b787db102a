#pragma once

#include "qt/settings/Container.h"

namespace YarvoQt::Settings
{
    /// One acquisition of a capture; its leaves are added by the settings models' builders.
    class Acquisition : public Container
    {
        Q_OBJECT
        Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
        Q_PROPERTY(bool initiallyExpanded READ initiallyExpanded CONSTANT)

    public:
        Acquisition(QObject *parent, bool initiallyExpanded);

        bool enabled() const;
        void setEnabled(bool enabled);
        bool initiallyExpanded() const;

    signals:
        void enabledChanged();

    private:
        bool m_enabled = true;
        bool m_initiallyExpanded;
    };
} // namespace YarvoQt::Settings
