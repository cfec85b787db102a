#pragma once

#include "sdk/core/src/CameraImpl.h"

#include <YarvoSim/World.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Yarvo::Sim
{
    /// The simulated network: the cameras discovery finds, in a fixed order, and the file cameras
    /// that handles keep alive. One per process; any thread may use it.
    class World
    {
    public:
        /// Made on first use from YARVO_SIM_WORLD; throws (and is retried on the next call) if
        /// the world file cannot be read.
        static World &instance();

        std::vector<std::shared_ptr<Detail::CameraImpl>> cameras();
        /// A file camera replaying the frame, listed after the world's cameras while a handle to it
        /// lives, under a serial number that no other camera of the process has had.
        std::shared_ptr<Detail::CameraImpl> addFileCamera(const Detail::FrameData &frame);
        std::optional<YarvoSim::CamerasYml> camerasYml();

        void set(const std::vector<YarvoSim::CameraSpec> &cameras, const std::optional<YarvoSim::CamerasYml> &camerasYml);
        void add(const YarvoSim::CameraSpec &camera);
        void remove(const std::string &serialNumber);
        /// Throws std::invalid_argument when no camera of the world has this serial number.
        void modify(const std::string &serialNumber, const std::function<void(YarvoSim::CameraSpec &)> &change);

    private:
        World();
        void addLocked(const YarvoSim::CameraSpec &camera);
        /// Drops the file cameras whose last handle is gone; the live ones, in the order made.
        std::vector<std::shared_ptr<Detail::CameraImpl>> liveFileCamerasLocked();
        bool serialNumberTakenLocked(const std::string &serialNumber);

        std::mutex m_mutex;
        std::vector<std::shared_ptr<Detail::CameraImpl>> m_listed;
        /// Cameras that left, by serial number, so that one that comes back is the same camera.
        std::map<std::string, std::shared_ptr<Detail::CameraImpl>> m_gone;
        std::vector<std::weak_ptr<Detail::CameraImpl>> m_fileCameras;
        /// Never goes back, so a file camera's serial number is never given to another one.
        std::uint64_t m_fileCamerasMade = 0;
        std::optional<YarvoSim::CamerasYml> m_camerasYml;
    };
} // namespace Yarvo::Sim
