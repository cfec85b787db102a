#pragma once

#include <Yarvo/Settings.h>

#include <chrono>
#include <optional>
#include <string>

// For tests only: script the infield correction of Yarvo/Experimental/Calibration.h per camera.
namespace YarvoSim
{
    /// Figures that replace the computed ones; unset members stay computed.
    struct InfieldFigures
    {
        std::optional<double> dimensionAccuracy;
        std::optional<double> zMin;
        std::optional<double> zMax;
        std::optional<double> localDimensionTrueness;
    };

    enum CalibrationFailure : unsigned
    {
        failWriteCorrection = 1U << 0U,
        failResetCorrection = 1U << 1U,
    };

    void setInfieldFigures(const std::string &serialNumber, const InfieldFigures &figures);

    /// The settings captureCalibrationBoard uses (a region of interest that cuts the board, or a
    /// weak exposure, makes detection fail); nullopt gives the SDK's own board settings again.
    void setCalibrationBoardSettings(const std::string &serialNumber, std::optional<Yarvo::Settings> settings);

    /// The correction the camera holds: written at that time, or none.
    void setCameraCorrection(const std::string &serialNumber, std::optional<std::chrono::system_clock::time_point> writtenAt);

    /// A combination of CalibrationFailure flags.
    void setCalibrationFailures(const std::string &serialNumber, unsigned failures);

    /// Forgets every script and every stored correction.
    void clearCalibration();
} // namespace YarvoSim
