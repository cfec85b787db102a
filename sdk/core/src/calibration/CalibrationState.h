#pragma once

#include <YarvoSim/Calibration.h>

#include <chrono>
#include <optional>
#include <string>

// The corrections the simulated cameras hold and what tests scripted for them. Any thread.
namespace Yarvo::Detail::Calibration
{
    YarvoSim::InfieldFigures scriptedFigures(const std::string &serialNumber);
    std::optional<Settings> scriptedBoardSettings(const std::string &serialNumber);
    bool isFailing(const std::string &serialNumber, YarvoSim::CalibrationFailure failure);

    std::optional<std::chrono::system_clock::time_point> storedCorrection(const std::string &serialNumber);
    void storeCorrection(const std::string &serialNumber, std::optional<std::chrono::system_clock::time_point> writtenAt);
} // namespace Yarvo::Detail::Calibration
