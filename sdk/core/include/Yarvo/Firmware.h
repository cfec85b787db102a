#pragma once

#include <Yarvo/Camera.h>

#include <functional>
#include <string>

namespace Yarvo::Firmware
{
    /// A progress report: the percentage done (0 to 100) and a description of the current stage.
    using ProgressCallback = std::function<void(double progressPercentage, const std::string &stageDescription)>;

    /// Installs this SDK's firmware on a camera that is available or needs a firmware update,
    /// calling onProgress on the calling thread with rising percentages, the last one 100. The
    /// camera reports updatingFirmware meanwhile and available afterwards. Throws when the camera
    /// is in any other state or the update fails; the camera then keeps its old firmware.
    void update(const Camera &camera, const ProgressCallback &onProgress);
} // namespace Yarvo::Firmware
