/*
 * Reads a camera handle's serial number and connection status from its info and state. A status
 * other than connected becomes an Exceptions::Runtime that names the operation and the serial, for
 * callers to raise before they act on the camera.
 */
#include "sdk/core/src/cameraaccess/CameraAccess.h"

#include "sdk/common/Exception.h"
#include "sdk/datamodel/CameraInfo.h"

#include <fmt/format.h>

namespace Yarvo::Detail
{
    std::string serialNumberOf(const Camera &camera)
    {
        return camera.info().get<CameraInfo::SerialNumber>().value();
    }

    CameraState::Status::ValueType statusOf(const Camera &camera)
    {
        return camera.state().get<CameraState::Status>().value();
    }

    std::string statusTextOf(const Camera &camera)
    {
        // The names table is indexed by the enum's underlying value, so its order must follow the
        // enumerators' order.
        return CameraState::Status::valueNames[static_cast<std::size_t>(statusOf(camera))];
    }

    void requireConnected(const Camera &camera, const std::string &operation)
    {
        if(statusOf(camera) != CameraState::Status::ValueType::connected)
        {
            throw Exceptions::Runtime{ fmt::format(
                "Failed to {} camera {}: the camera is not connected", operation, serialNumberOf(camera)) };
        }
    }
} // namespace Yarvo::Detail
