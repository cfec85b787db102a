/*
 * Keeps one 3D and one 2D SDK settings value and hands out copies of them. The acquisition counts
 * are just the sizes of the stored acquisition lists.
 */
#include "qt/camera/CaptureSettingsSource.h"

namespace YarvoQt
{
    DefaultCaptureSettings::DefaultCaptureSettings()
    {
        // Each list starts with one acquisition whose nodes are all unset, so both counts start at
        // 1.
        m_settings3D.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        m_settings2D.acquisitions().emplaceBack(Yarvo::Settings2D::Acquisition{});
    }

    Yarvo::Settings DefaultCaptureSettings::toApiSettings3D() const
    {
        return m_settings3D;
    }

    Yarvo::Settings2D DefaultCaptureSettings::toApiSettings2D() const
    {
        return m_settings2D;
    }

    int DefaultCaptureSettings::numEnabledAcquisitions3D() const
    {
        return static_cast<int>(m_settings3D.acquisitions().size());
    }

    int DefaultCaptureSettings::numEnabledAcquisitions2D() const
    {
        return static_cast<int>(m_settings2D.acquisitions().size());
    }

    void DefaultCaptureSettings::setSettings(Yarvo::Settings settings)
    {
        // Replaces the whole value, so the 3D count then follows the loaded settings' acquisition
        // list.
        m_settings3D = std::move(settings);
    }

    void DefaultCaptureSettings::setSettings(Yarvo::Settings2D settings)
    {
        m_settings2D = std::move(settings);
    }
} // namespace YarvoQt
