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
        // Taken before any status change: a model without an assistant configuration is a fault
        // of the program, and must not leave the camera looking busy.
        std::optional<Yarvo::CaptureAssistant::SuggestSettingsParameters> parameters;
        callFromQml([&] { parameters = m_settings3DModel->suggestSettingsParameters(); });
        if(!parameters)
        {
            return;
        }
        setCaptureStatus(FindingSuggestedSettings);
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
