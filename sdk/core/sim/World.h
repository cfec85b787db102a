#pragma once

#include "sdk/core/src/CameraImpl.h"

#include <YarvoSim/World.h>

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
        void addFileCamera(const std::shared_ptr<Detail::CameraImpl> &camera);
        std::optional<YarvoSim::CamerasYml> camerasYml();

        void set(const std::vector<YarvoSim::CameraSpec> &cameras, const std::optional<YarvoSim::CamerasYml> &camerasYml);
        void add(const YarvoSim::CameraSpec &camera);
        void remove(const std::string &serialNumber);
        /// Throws std::invalid_argument when no camera of the world has this serial number.
        void modify(const std::string &serialNumber, const std::function<void(YarvoSim::CameraSpec &)> &change);

    private:
        World();
        void addLocked(const YarvoSim::CameraSpec &camera);

        std::mutex m_mutex;
        std::vector<std::shared_ptr<Detail::CameraImpl>> m_listed;
        /// Cameras that left, by serial number, so that one that comes back is the same camera.
        std::map<std::string, std::shared_ptr<Detail::CameraImpl>> m_gone;
        std::vector<std::weak_ptr<Detail::CameraImpl>> m_fileCameras;
        std::optional<YarvoSim::CamerasYml> m_camerasYml;
    };
} // namespace Yarvo::Sim
