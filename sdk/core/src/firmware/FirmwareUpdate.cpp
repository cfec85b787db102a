/*
 * Simulates a camera firmware update. update checks the camera's status and marks it as updating
 * in the simulator. It then steps through six fixed stages, sleeping before each one and passing
 * its percentage and text to the callback. A per-serial failure percentage, set through
 * setFirmwareUpdateFailure, makes the update throw at the first stage that reaches it, and any
 * exception restores the earlier status. On success the simulated camera takes the SDK release
 * version and becomes available. The stage length and the failure map are shared state, atomic or
 * lock-protected, so other threads may change them.
 */
#include <Yarvo/Firmware.h>
#include <Yarvo/Version.h>
#include <YarvoSim/Firmware.h>
#include <YarvoSim/World.h>

#include "sdk/common/Exception.h"
#include "sdk/core/sim/World.h"
#include "sdk/core/src/cameraaccess/CameraAccess.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace Yarvo::Firmware
{
    namespace
    {
        using YarvoSim::Status;
        using StatusValue = CameraState::Status::ValueType;

        struct Stage
        {
            double percentage;
            const char *description;
        };

        constexpr std::array<Stage, 6> stages{ {
            { 0., "Preparing update" },
            { 10., "Uploading firmware" },
            { 40., "Uploading firmware" },
            { 70., "Installing firmware" },
            { 90., "Rebooting camera" },
            { 100., "Update complete" },
        } };

        // Read once per stage, so a new duration takes effect at the next stage. With the default,
        // a full update sleeps 6 × 150 = 900 ms.
        std::atomic<long> stageMilliseconds{ 150 };

        struct Failures
        {
            std::mutex mutex;
            std::map<std::string, double> atPercentage;
        };

        Failures &failures()
        {
            static Failures instance;
            return instance;
        }

        std::optional<double> failurePercentage(const std::string &serialNumber)
        {
            Failures &f = failures();
            std::lock_guard lock{ f.mutex };
            const auto it = f.atPercentage.find(serialNumber);
            return it == f.atPercentage.end() ? std::nullopt : std::optional<double>{ it->second };
        }

        /// The release part of the SDK version ("2.11.0" of "2.11.0+95829246-1").
        std::string firmwareVersion()
        {
            const std::string version = Version::sdkVersion();
            // With no '+' in the version, find returns npos and the whole string is kept.
            return version.substr(0, version.find('+'));
        }
    } // namespace

    void update(const Camera &camera, const ProgressCallback &onProgress)
    {
        const std::string serialNumber = Detail::serialNumberOf(camera);
        const StatusValue status = Detail::statusOf(camera);
        if(status != StatusValue::available && status != StatusValue::firmwareUpdateRequired)
        {
            throw Exceptions::Runtime{ fmt::format("Failed to update the firmware of camera {}: the camera is {}",
                                                   serialNumber,
                                                   Detail::statusTextOf(camera)) };
        }
        const Status before = static_cast<Status>(status);
        YarvoSim::setStatus(serialNumber, Status::updatingFirmware);
        try
        {
            // Read once, so a failure set after the update has started does not affect it. With
            // 50, stages 0, 10 and 40 are reported and the throw comes after the sleep for 70.
            // With 0, no progress is reported at all, and a value above 100 never fails.
            const auto failAt = failurePercentage(serialNumber);
            for(const Stage &stage : stages)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds{ stageMilliseconds.load() });
                if(failAt && stage.percentage >= *failAt)
                {
                    throw Exceptions::Runtime{ fmt::format(
                        "Failed to update the firmware of camera {}: the camera did not accept the firmware at {}%",
                        serialNumber,
                        stage.percentage) };
                }
                onProgress(stage.percentage, stage.description);
            }
        }
        catch(...)
        {
            // Also runs when onProgress throws, so the camera is not left in the updating status.
            YarvoSim::setStatus(serialNumber, before);
            throw;
        }
        Sim::World::instance().modify(serialNumber, [](YarvoSim::CameraSpec &spec) {
            spec.firmwareVersion = firmwareVersion();
            spec.status = Status::available;
        });
    }
} // namespace Yarvo::Firmware

namespace YarvoSim
{
    void setFirmwareUpdateStageDuration(std::chrono::milliseconds duration)
    {
        Yarvo::Firmware::stageMilliseconds = static_cast<long>(duration.count());
    }

    void setFirmwareUpdateFailure(const std::string &serialNumber, std::optional<double> atPercentage)
    {
        auto &f = Yarvo::Firmware::failures();
        std::lock_guard lock{ f.mutex };
        if(atPercentage)
        {
            f.atPercentage[serialNumber] = *atPercentage;
        }
        else
        {
            f.atPercentage.erase(serialNumber);
        }
    }
} // namespace YarvoSim
