/*
 * An acquisition group with an empty label: a Container whose enabled flag starts true, can be
 * changed from QML and is announced by enabledChanged, while initiallyExpanded stays fixed from
 * construction.
 */
#include "qt/settings/Acquisition.h"

#include "qt/application/AssignProperty.h"

namespace YarvoQt::Settings
{
    Acquisition::Acquisition(QObject *parent, bool initiallyExpanded)
        : Container{ parent, std::make_unique<Meta>(QString{}) }
        , m_initiallyExpanded{ initiallyExpanded }
    {}

    bool Acquisition::enabled() const
    {
        return m_enabled;
    }

    void Acquisition::setEnabled(bool enabled)
    {
        assignProperty(this, m_enabled, enabled, &Acquisition::enabledChanged);
    }

    bool Acquisition::initiallyExpanded() const
    {
        return m_initiallyExpanded;
    }
} // namespace YarvoQt::Settings
