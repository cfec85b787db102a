// Updating a camera's firmware.
#include "qt/camera/Camera.h"

#include <Yarvo/Firmware.h>

namespace YarvoQt
{
    void Camera::updateFirmware()
    {
        const LatestRun::Number operation = beginStatusOperation(FirmwareUpdateInProgress);
        runInApiThread([this, operation](Yarvo::Camera &camera) {
            try
            {
                // The SDK reports on this thread; each report only posts, so they reach QML in order.
                Yarvo::Firmware::update(camera, [this](double percentage, const std::string &stage) {
                    runInOwnerThread([this, percentage, stage = QString::fromStdString(stage)] {
                        emit firmwareUpdateProgress(static_cast<float>(percentage), stage);
                    });
                });
            }
            catch(...)
            {
                settleStatus(operation, Available);
                throw;
            }
            runInOwnerThreadIfCurrent(operation, [this] { connect(); });
        });
    }
} // namespace YarvoQt
