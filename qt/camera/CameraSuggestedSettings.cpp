// Capturing with the capture assistant's suggested settings.
#include "qt/camera/Camera.h"

#include "qt/frames/QmlBoundary.h"
#include "qt/settings/SettingsModel.h"

#include <Yarvo/CaptureAssistant.h>

#include <optional>

namespace YarvoQt
{
    void Camera::suggestSettingsAndCapture()
    {
        setCaptureStatus(FindingSuggestedSettings);
        // A model without an assistant configuration is a fault of the program, on its way to the
        // fatal path; the camera is not left looking busy meanwhile.
        std::optional<Yarvo::CaptureAssistant::SuggestSettingsParameters> parameters;
        callFromQml([&] { parameters = m_settings3DModel->suggestSettingsParameters(); });
        if(!parameters)
        {
            setCaptureStatus(Idle);
            return;
        }
        runInApiThread([this, parameters = *parameters](Yarvo::Camera &camera) {
            try
            {
                runInOwnerThread([this, settings = Yarvo::CaptureAssistant::suggestSettings(camera, parameters)] {
                    const Yarvo::Settings suggested = withDefaultBoxExtents(settings);
                    capture3D(OneShot, suggested);
                    m_settings3DModel->setSettingsFromCaptureAssistant(suggested);
                });
            }
            catch(...)
            {
                runInOwnerThread([this] { setCaptureStatus(Idle); });
                throw;
            }
        });
    }
} // namespace YarvoQt
