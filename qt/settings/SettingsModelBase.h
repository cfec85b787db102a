#pragma once

#include "qt/settings/ObjectModel.h"

#include <QObject>
#include <QUrl>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace YarvoQt
{
    namespace Settings
    {
        class Acquisition;
    }

    class Camera;

    /// One camera's capture settings of one kind (3D or 2D) as QML sees them ("SettingsModel"): the
    /// acquisitions, assisted or manual capture, the assisted method, the selected preset, where the
    /// settings came from, and the flags the capture panels bind to. GUI thread only.
    ///
    /// Nothing that QML calls or writes throws into the engine: a failure of a QML write or
    /// invokable is a fatal error with its text. C++ callers use the ...OrThrow forms. A value of
    /// the user's that the SDK refuses is no such failure: the action that converts it shows the
    /// SDK's text as an error and changes nothing (convertUserValues).
    class SettingsModelBase : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(CaptureMethod captureMethod READ captureMethod WRITE setCaptureMethod NOTIFY captureMethodChanged)
        Q_PROPERTY(AssistedCaptureMethod assistedCaptureMethod READ assistedCaptureMethod WRITE
                       setAssistedCaptureMethod NOTIFY assistedCaptureMethodChanged)
        Q_PROPERTY(bool capturePossible READ capturePossible NOTIFY capturePossibleChanged)
        Q_PROPERTY(bool canRemoveAcquisitions READ canRemoveAcquisitions NOTIFY canRemoveAcquisitionsChanged)
        Q_PROPERTY(bool supportsMultipleAcquisitions READ supportsMultipleAcquisitions CONSTANT)
        Q_PROPERTY(bool supportsCaptureAssistant READ supportsCaptureAssistant CONSTANT)
        Q_PROPERTY(int numAcquisitions READ numAcquisitions NOTIFY numAcquisitionsChanged)
        Q_PROPERTY(int numEnabledAcquisitions READ numEnabledAcquisitions NOTIFY numEnabledAcquisitionsChanged)
        Q_PROPERTY(CurrentSettingsSource currentSettingsSource READ currentSettingsSource NOTIFY
                       currentSettingsSourceChanged)
        Q_PROPERTY(bool brightnessBoostMode READ brightnessBoostMode NOTIFY brightnessBoostModeChanged)
        Q_PROPERTY(QObject *acquisitionsModel READ acquisitionsModel CONSTANT)
        Q_PROPERTY(QObject *globalSettings READ globalSettings CONSTANT)
        Q_PROPERTY(QObject *captureAssistantConfigModel READ captureAssistantConfigModel CONSTANT)
        Q_PROPERTY(QObject *presetsModel READ presetsModel CONSTANT)
        Q_PROPERTY(int selectedPresetIndex READ selectedPresetIndex NOTIFY selectedPresetIndexChanged)

    public:
        enum CaptureMethod : qint32
        {
            Assisted = 0,
            Manual = 1
        };
        Q_ENUM(CaptureMethod)

        enum AssistedCaptureMethod
        {
            Unselected = 0,
            CaptureAssistant = 1,
            Preset = 2
        };
        Q_ENUM(AssistedCaptureMethod)

        enum CurrentSettingsSource
        {
            SourceCaptureAssistant = 0,
            SourcePreset = 1,
            SourceManual = 2
        };
        Q_ENUM(CurrentSettingsSource)

        /// `camera` answers the settings' queries and runs saving; it is not owned.
        SettingsModelBase(QObject *parent, Camera *camera, CaptureMethod captureMethod);

        Camera *camera() const;

        CaptureMethod captureMethod() const;
        /// Assisted needs presets or the capture assistant; otherwise Yarvo::Exceptions::Logic.
        void setCaptureMethodOrThrow(CaptureMethod method);
        void setCaptureMethod(CaptureMethod method);

        AssistedCaptureMethod assistedCaptureMethod() const;
        /// Preset needs presets and CaptureAssistant the capture assistant; otherwise
        /// Yarvo::Exceptions::Logic. CaptureAssistant and Unselected clear the preset selection.
        void setAssistedCaptureMethodOrThrow(AssistedCaptureMethod method);
        void setAssistedCaptureMethod(AssistedCaptureMethod method);

        bool capturePossible() const;
        bool canRemoveAcquisitions() const;
        int numAcquisitions() const;
        int numEnabledAcquisitions() const;
        CurrentSettingsSource currentSettingsSource() const;
        bool brightnessBoostMode() const;
        QObject *acquisitionsModel();
        int selectedPresetIndex() const;

        virtual bool supportsMultipleAcquisitions() const = 0;
        virtual bool supportsCaptureAssistant() const = 0;
        /// The global settings root.
        virtual QObject *globalSettings() const = 0;
        /// Null when the model has no presets.
        virtual QObject *presetsModel() const = 0;
        /// Null when the model has no capture assistant.
        virtual QObject *captureAssistantConfigModel() const = 0;

        /// The last acquisition cannot be removed: with one left this does nothing.
        Q_INVOKABLE void removeAcquisition(Settings::Acquisition *acquisition);
        /// The first row is the first acquisition of a capture.
        Q_INVOKABLE void moveAcquisitionToTop(Settings::Acquisition *acquisition);
        Q_INVOKABLE void addAcquisition();
        Q_INVOKABLE void cloneAcquisition(Settings::Acquisition *acquisition);
        Q_INVOKABLE void resetToDefaultBasedOnCaptureMethod();
        Q_INVOKABLE void setSettingsPreset(int index);
        /// Saves the settings as they are now; the file is written on the API thread.
        Q_INVOKABLE void saveSettingsToFile(const QUrl &fileUrl);

        virtual void addAcquisitionOrThrow() = 0;
        virtual void cloneAcquisitionOrThrow(Settings::Acquisition *acquisition) = 0;
        virtual void resetToDefaultBasedOnCaptureMethodOrThrow() = 0;
        virtual void setSettingsPresetOrThrow(int index) = 0;
        virtual void saveSettingsToFileOrThrow(const QUrl &fileUrl) = 0;

    signals:
        void captureMethodChanged();
        void assistedCaptureMethodChanged();
        void capturePossibleChanged();
        void canRemoveAcquisitionsChanged();
        void numAcquisitionsChanged();
        void numEnabledAcquisitionsChanged();
        void currentSettingsSourceChanged();
        void anySettingChanged();
        void brightnessBoostModeChanged();
        void selectedPresetIndexChanged();

    protected:
        void setCurrentSettingsSource(CurrentSettingsSource source);
        void setSelectedPresetIndex(int index);

        /// `convert()`, which turns the user's values into an SDK value, or nothing after the SDK
        /// refused one of them. A field without the camera's limits takes any number, and only the
        /// SDK's fixed check of the node stops it: that is the user's error, shown through the
        /// camera's error signal, not a fault of the program.
        template<typename Convert>
        auto convertUserValues(Convert &&convert) const -> std::optional<std::invoke_result_t<Convert>>
        {
            try
            {
                return std::forward<Convert>(convert)();
            }
            catch(const std::exception &error)
            {
                reportUserError(error);
                return std::nullopt;
            }
        }

        /// The acquisitions in row order.
        std::vector<Settings::Acquisition *> acquisitions() const;
        ObjectModel &acquisitionList();
        /// After an acquisition was appended or removed.
        void onAcquisitionsCountChanged();
        /// After an acquisition was enabled or disabled.
        void updateAcquisitionsState();
        void updateBrightnessBoostMode();

    private:
        void reportUserError(const std::exception &error) const;
        void setCapturePossible(bool possible);
        void setCanRemoveAcquisitions(bool canRemove);
        void setNumEnabledAcquisitions(int count);
        void setBrightnessBoostMode(bool boosted);

        Camera *m_camera;
        ObjectModel m_acquisitions;
        CaptureMethod m_captureMethod;
        AssistedCaptureMethod m_assistedCaptureMethod = Unselected;
        CurrentSettingsSource m_currentSettingsSource = SourceManual;
        bool m_capturePossible = false;
        bool m_canRemoveAcquisitions = false;
        int m_numEnabledAcquisitions = 0;
        bool m_brightnessBoostMode = false;
        int m_selectedPresetIndex = -1;
    };
} // namespace YarvoQt
