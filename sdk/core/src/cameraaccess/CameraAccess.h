#pragma once

#include <Yarvo/Camera.h>

#include "sdk/datamodel/CameraState.h"

#include <string>

// What the assistant, firmware and calibration calls need to know of a camera handle.
namespace Yarvo::Detail
{
    std::string serialNumberOf(const Camera &camera);

    CameraState::Status::ValueType statusOf(const Camera &camera);

    /// The enumerator name of the camera's status, such as "connected".
    std::string statusTextOf(const Camera &camera);

    /// Throws Exceptions::Runtime "Failed to <operation> camera <serial>: the camera is not
    /// connected" unless it is.
    void requireConnected(const Camera &camera, const std::string &operation);
} // namespace Yarvo::Detail
