/*
 * Reads and writes the correction a simulated camera holds, kept by serial number in the shared
 * calibration state. Every call requires a connected camera before it looks up the serial number.
 * A test can script writes and resets to fail through failure bits, and then nothing is stored.
 * Writing records the current time and resetting erases the entry.
 */
#include <Yarvo/Experimental/Calibration.h>

#include "sdk/common/Exception.h"
#include "sdk/core/src/calibration/CalibrationState.h"
#include "sdk/core/src/cameraaccess/CameraAccess.h"

#include <fmt/format.h>

// The correction a camera holds. Each call reads or writes the camera, so it must be connected.
namespace Yarvo::Experimental::Calibration
{
    namespace
    {
        // Checks the connection first, so a disconnected camera throws before its serial number is
        // read.
        std::string connectedSerialNumber(const Camera &camera, const char *operation)
        {
            Detail::requireConnected(camera, operation);
            return Detail::serialNumberOf(camera);
        }

        // The operation text completes the message, e.g. "Failed to reset the correction of
        // camera" followed by the serial number.
        void throwIfFailing(const std::string &serialNumber, YarvoSim::CalibrationFailure failure, const char *operation)
        {
            if(Detail::Calibration::isFailing(serialNumber, failure))
            {
                throw Exceptions::Runtime{ fmt::format(
                    "Failed to {} camera {}: the camera did not respond", operation, serialNumber) };
            }
        }
    } // namespace

    void writeCameraCorrection(const Camera &camera, const CameraCorrection &correction)
    {
        constexpr const char *operation = "write the correction to";
        const std::string serialNumber = connectedSerialNumber(camera, operation);
        // Checked before the scripted failure, so a correction for another camera is rejected even
        // when failures are scripted.
        if(correction.serialNumber() != serialNumber)
        {
            throw Exceptions::Runtime{ fmt::format("Failed to {} camera {}: the correction was computed for camera {}",
                                                   operation,
                                                   serialNumber,
                                                   correction.serialNumber()) };
        }
        throwIfFailing(serialNumber, YarvoSim::failWriteCorrection, operation);
        // Only the write time is stored; the correction's accuracy estimate is not kept.
        Detail::Calibration::storeCorrection(serialNumber, std::chrono::system_clock::now());
    }

    void resetCameraCorrection(const Camera &camera)
    {
        constexpr const char *operation = "reset the correction of";
        const std::string serialNumber = connectedSerialNumber(camera, operation);
        throwIfFailing(serialNumber, YarvoSim::failResetCorrection, operation);
        // nullopt erases the entry, so hasCameraCorrection then reports false.
        Detail::Calibration::storeCorrection(serialNumber, std::nullopt);
    }

    bool hasCameraCorrection(const Camera &camera)
    {
        // This read has no scripted failure; only the connection check can throw.
        return Detail::Calibration::storedCorrection(connectedSerialNumber(camera, "read the correction of"))
            .has_value();
    }

    std::chrono::system_clock::time_point cameraCorrectionTimestamp(const Camera &camera)
    {
        constexpr const char *operation = "read the correction time of";
        const std::string serialNumber = connectedSerialNumber(camera, operation);
        const auto writtenAt = Detail::Calibration::storedCorrection(serialNumber);
        // With no stored correction this throws instead of returning a default time.
        if(!writtenAt)
        {
            throw Exceptions::Runtime{ fmt::format("Failed to {} camera {}: the camera holds no correction",
                                                   operation,
                                                   serialNumber) };
        }
        return *writtenAt;
    }
} // namespace Yarvo::Experimental::Calibration
