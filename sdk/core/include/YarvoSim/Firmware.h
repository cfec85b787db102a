#pragma once

#include <chrono>
#include <optional>
#include <string>

// For tests only: script the firmware update of Yarvo/Firmware.h.
namespace YarvoSim
{
    /// How long each stage of an update takes (150 ms unless set).
    void setFirmwareUpdateStageDuration(std::chrono::milliseconds duration);

    /// Makes the update of this camera fail on reaching the given percentage, or succeed again.
    void setFirmwareUpdateFailure(const std::string &serialNumber, std::optional<double> atPercentage);
} // namespace YarvoSim
