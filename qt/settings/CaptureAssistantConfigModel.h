#pragma once

#include "qt/settings/Container.h"

#include "sdk/datamodel/CameraInfo.h"

#include <Yarvo/CaptureAssistant.h>

namespace YarvoQt
{
    namespace Settings
    {
        class DecimalRange;
        class EnumerationValue;
    } // namespace Settings

    class Camera;

    /// The capture assistant's default time budget for one capture, in seconds, by camera model.
    /// Throws std::runtime_error for a model without one.
    double defaultCaptureAssistantMaxCaptureTime(Yarvo::CameraInfo::Model::ValueType model);

    /// The capture assistant's two inputs as a small settings tree: the time budget of one capture
    /// ("maxCaptureTime", seconds) and the ambient-light frequency ("ambientLightFrequency", the
    /// settings model's node that the presets share; not owned here).
    class CaptureAssistantConfigModel : public Settings::Container
    {
        Q_OBJECT

    public:
        /// The time budget starts at the default for the camera's model.
        CaptureAssistantConfigModel(QObject *parent, Camera *camera, Settings::EnumerationValue *sharedAmbientLightFrequency);

        /// The SDK's parameters from the two settings; the time in whole milliseconds, truncated.
        /// Throws what the SDK's parameter types throw for values outside their checks.
        Yarvo::CaptureAssistant::SuggestSettingsParameters suggestSettingsParameters() const;

    private:
        Settings::DecimalRange *m_maxCaptureTime;
        Settings::EnumerationValue *m_ambientLightFrequency;
    };
} // namespace YarvoQt
