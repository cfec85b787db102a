#pragma once

#include "qt/settings/Acquisition.h"
#include "qt/settings/Container.h"
#include "qt/settings/SettingsModelBase.h"
#include "qt/settings/SettingsRootContainer.h"
#include "qt/views/ScopedConnection.h"

#include <Yarvo/Camera.h>
#include <Yarvo/CaptureAssistant.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <memory>
#include <optional>

namespace YarvoQt
{
    namespace Settings
    {
        class EnumerationValue;
    }

    class CaptureAssistantConfigModel;
    template<typename T>
    class SettingsPresetsModel;

    /// The 3D settings' region-of-interest box extents, (-10, 100), where they are unset.
    Yarvo::Settings withDefaultBoxExtents(Yarvo::Settings settings);

    /// The settings model of one SDK settings type: Yarvo::Settings (3D, with presets and the
    /// capture assistant, starting Assisted) or Yarvo::Settings2D (2D, starting Manual). It owns the
    /// editable tree that mirrors the SDK value: a global root and one root per acquisition.
    template<typename T>
    class SettingsModel : public SettingsModelBase
    {
    public:
        using AcquisitionSettingsContainerType =
            Settings::SettingsRootContainer<typename T::Acquisition, Settings::Acquisition>;
        using GlobalSettingsContainerType = Settings::SettingsRootContainer<T, Settings::Container>;

        /// `camera`'s SDK camera answers the quick settings queries on the GUI thread, and its API
        /// thread runs saving. The global root's Qt parent is `parent` (the camera), or the model
        /// when it has none. The SDK's failures propagate.
        SettingsModel(QObject *parent, Camera *camera);
        ~SettingsModel() override;

        /// The SDK value of what the tree shows; disabled acquisitions are left out. Throws the SDK's
        /// value checks.
        T toApiSettings() const;
        /// The same for an action of the user's: nothing after a value the SDK refused, which the
        /// user was shown.
        std::optional<T> toApiSettingsOrReportError() const;
        /// Loads imported settings (a file or a frame) as manual settings.
        void setSettings(const T &settings);
        /// The common loader. Throws std::invalid_argument for a value without acquisitions; any
        /// failure leaves the tree as it was.
        void setToApiSettings(const T &settings, bool initiallyExpanded, bool applyModelDefaults);
        /// Loads settings of the capture assistant or a preset; the first change afterwards makes
        /// the source manual again. Needs the Assisted capture method.
        void setAssistedSettings(const T &settings, CurrentSettingsSource source);
        void setSettingsFromCaptureAssistant(const T &settings);
        Yarvo::CaptureAssistant::SuggestSettingsParameters suggestSettingsParameters() const;
        /// One acquisition; every value the model's default or else the camera's.
        T defaultSettings() const;

        bool supportsMultipleAcquisitions() const override;
        bool supportsCaptureAssistant() const override;
        QObject *globalSettings() const override;
        QObject *presetsModel() const override;
        QObject *captureAssistantConfigModel() const override;

        void addAcquisitionOrThrow() override;
        void cloneAcquisitionOrThrow(Settings::Acquisition *acquisition) override;
        void resetToDefaultBasedOnCaptureMethodOrThrow() override;
        void setSettingsPresetOrThrow(int index) override;
        void saveSettingsToFileOrThrow(const QUrl &fileUrl) override;

    private:
        /// Builds an acquisition from the camera's defaults and then the given values; not yet listed.
        std::unique_ptr<AcquisitionSettingsContainerType> createAcquisition(const typename T::Acquisition &values,
                                                                          bool initiallyExpanded) const;
        void appendAcquisition(std::unique_ptr<AcquisitionSettingsContainerType> acquisition);
        /// The global tree under the root, from the defaults and the camera's limits.
        void buildGlobalSettingsNodes(const T &defaults);
        void reapplyPresetOnAmbientLightChange(int index);
        /// The first change of any setting from now on makes the source manual.
        void watchForEdits();
        /// The edit watch's one-shot handler: drops the watch and makes the source manual.
        void switchToManualSourceOnEdit();
        /// The camera's SDK object, for the queries of limits and defaults.
        const Yarvo::Camera &sdkCamera() const;

        GlobalSettingsContainerType *m_globalSettings;
        Settings::EnumerationValue *m_ambientLightFrequency;
        SettingsPresetsModel<T> *m_presetsModel = nullptr;
        CaptureAssistantConfigModel *m_captureAssistantConfigModel = nullptr;
        std::optional<ScopedConnection> m_editWatch;
        std::optional<ScopedConnection> m_presetWatch;
    };

    using SettingsModel3D = SettingsModel<Yarvo::Settings>;
    using SettingsModel2D = SettingsModel<Yarvo::Settings2D>;
} // namespace YarvoQt
