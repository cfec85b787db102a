#pragma once

#include "sdk/core/src/CameraImpl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Yarvo::Detail
{
    struct FrameData;

    /// A camera that replays `frame` under a serial number of its own: discovery tells cameras
    /// apart by serial number, so a file camera must never share one with the camera that
    /// captured its frame, nor with another file camera. Its info and its frames carry that number.
    std::shared_ptr<CameraImpl> makeFileCamera(const FrameData &frame, const std::string &serialNumber);

    /// The serial number of the `number`th file camera of the process when its frame was captured
    /// by the camera `frameSerialNumber`: "21ALM0001-F1", or "F1" for a frame without one.
    std::string fileCameraSerialNumber(const std::string &frameSerialNumber, std::uint64_t number);

    /// The serial number of the camera that captured the frame; empty when the frame names none.
    std::string frameSerialNumber(const FrameData &frame);
} // namespace Yarvo::Detail
