#pragma once

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

namespace YarvoQt
{
    /// Where a camera's captures take their settings from: the SDK settings value of the moment,
    /// 3D or 2D. Conversion may throw; the camera reports that as an error.
    class CaptureSettingsSource
    {
    public:
        virtual ~CaptureSettingsSource() = default;

        virtual Yarvo::Settings toApiSettings3D() const = 0;
        virtual Yarvo::Settings2D toApiSettings2D() const = 0;
        virtual int numEnabledAcquisitions3D() const = 0;
        virtual int numEnabledAcquisitions2D() const = 0;
        /// Take a loaded settings value as the settings of later captures.
        virtual void setSettings(Yarvo::Settings settings) = 0;
        virtual void setSettings(Yarvo::Settings2D settings) = 0;
    };

    /// Stands in for the camera's editable settings models: holds one value of each kind, at first
    /// one acquisition with every node unset, which the SDK fills with the camera's defaults.
    class DefaultCaptureSettings : public CaptureSettingsSource
    {
    public:
        DefaultCaptureSettings();

        Yarvo::Settings toApiSettings3D() const override;
        Yarvo::Settings2D toApiSettings2D() const override;
        int numEnabledAcquisitions3D() const override;
        int numEnabledAcquisitions2D() const override;
        void setSettings(Yarvo::Settings settings) override;
        void setSettings(Yarvo::Settings2D settings) override;

    private:
        Yarvo::Settings m_settings3D;
        Yarvo::Settings2D m_settings2D;
    };
} // namespace YarvoQt
