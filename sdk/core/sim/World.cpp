/*
 * Keeps the process-wide registry of simulated cameras behind one mutex. It holds the listed
 * cameras that discovery reports, the cameras that left (kept by serial number, so a returning one
 * is the same object), and weak references to file cameras that live only while handles hold them.
 * Public methods take the lock and call the Locked helpers, which expect it to be held. A serial
 * number is taken if any of the three groups uses it.
 */
#include "sdk/core/sim/World.h"

#include "sdk/core/sim/WorldFile.h"
#include "sdk/core/src/FileCamera.h"

#include <algorithm>
#include <stdexcept>

namespace Yarvo::Sim
{
    namespace
    {
        bool hasSerialNumber(const std::vector<std::shared_ptr<Detail::CameraImpl>> &cameras, const std::string &serialNumber)
        {
            return std::any_of(cameras.begin(), cameras.end(), [&serialNumber](const auto &camera) {
                return camera->serialNumber() == serialNumber;
            });
        }
    } // namespace

    World &World::instance()
    {
        static World world;
        return world;
    }

    World::World()
    {
        const WorldDescription description = worldFromEnvironment();
        set(description.cameras, description.camerasYml);
    }

    std::vector<std::shared_ptr<Detail::CameraImpl>> World::cameras()
    {
        std::lock_guard lock{ m_mutex };
        // Returns a copy, so the caller can use the cameras after the lock is released. File
        // cameras come after the listed ones.
        auto cameras = m_listed;
        for(auto &camera : liveFileCamerasLocked())
        {
            cameras.push_back(std::move(camera));
        }
        return cameras;
    }

    std::vector<std::shared_ptr<Detail::CameraImpl>> World::liveFileCamerasLocked()
    {
        std::vector<std::shared_ptr<Detail::CameraImpl>> live;
        // Expired entries are pruned here, so m_fileCameras does not keep growing with every
        // released file camera.
        m_fileCameras.erase(std::remove_if(m_fileCameras.begin(),
                                           m_fileCameras.end(),
                                           [&live](const std::weak_ptr<Detail::CameraImpl> &weak) {
                                               auto camera = weak.lock();
                                               const bool released = camera == nullptr;
                                               if(!released)
                                               {
                                                   live.push_back(std::move(camera));
                                               }
                                               return released;
                                           }),
                            m_fileCameras.end());
        return live;
    }

    bool World::serialNumberTakenLocked(const std::string &serialNumber)
    {
        // A serial number in m_gone counts as taken, so a file camera never gets the number of a
        // camera that may come back.
        return hasSerialNumber(m_listed, serialNumber) || m_gone.count(serialNumber) != 0
               || hasSerialNumber(liveFileCamerasLocked(), serialNumber);
    }

    std::shared_ptr<Detail::CameraImpl> World::addFileCamera(const Detail::FrameData &frame)
    {
        std::lock_guard lock{ m_mutex };
        const std::string frameSerialNumber = Detail::frameSerialNumber(frame);
        std::string serialNumber;
        do
        {
            // The counter is incremented before use, so the first file camera gets index 1. A
            // clash simply moves on to the next index.
            serialNumber = Detail::fileCameraSerialNumber(frameSerialNumber, ++m_fileCamerasMade);
        } while(serialNumberTakenLocked(serialNumber));
        auto camera = Detail::makeFileCamera(frame, serialNumber);
        // Only a weak reference is kept, so the world does not keep the camera alive. Once the
        // caller drops it, the next listing prunes it.
        m_fileCameras.push_back(camera);
        return camera;
    }

    std::optional<YarvoSim::CamerasYml> World::camerasYml()
    {
        std::lock_guard lock{ m_mutex };
        return m_camerasYml;
    }

    void World::set(const std::vector<YarvoSim::CameraSpec> &cameras, const std::optional<YarvoSim::CamerasYml> &camerasYml)
    {
        std::lock_guard lock{ m_mutex };
        // Every listed camera is first moved to m_gone and marked absent, so one that appears
        // again in cameras is revived as the same object by addLocked. A duplicate in cameras
        // throws part way, after the earlier ones are added and before m_camerasYml changes.
        for(const auto &camera : m_listed)
        {
            camera->setPresent(false);
            m_gone[camera->serialNumber()] = camera;
        }
        m_listed.clear();
        for(const auto &camera : cameras)
        {
            addLocked(camera);
        }
        m_camerasYml = camerasYml;
    }

    void World::add(const YarvoSim::CameraSpec &camera)
    {
        std::lock_guard lock{ m_mutex };
        addLocked(camera);
    }

    void World::addLocked(const YarvoSim::CameraSpec &camera)
    {
        // A file camera's serial number stays its own while it lives.
        if(hasSerialNumber(m_listed, camera.serialNumber) || hasSerialNumber(liveFileCamerasLocked(), camera.serialNumber))
        {
            throw std::invalid_argument{ "The simulated world already has a camera " + camera.serialNumber };
        }
        // A gone camera with this serial number is revived rather than remade. It gets the new
        // spec, is marked present again and goes back to the end of the list.
        const auto gone = m_gone.find(camera.serialNumber);
        if(gone == m_gone.end())
        {
            m_listed.push_back(std::make_shared<Detail::CameraImpl>(camera));
            return;
        }
        auto returning = gone->second;
        m_gone.erase(gone);
        returning->modify([&camera](YarvoSim::CameraSpec &spec) { spec = camera; });
        returning->setPresent(true);
        m_listed.push_back(std::move(returning));
    }

    void World::remove(const std::string &serialNumber)
    {
        std::lock_guard lock{ m_mutex };
        const auto it = std::find_if(m_listed.begin(), m_listed.end(), [&](const auto &c) {
            return c->serialNumber() == serialNumber;
        });
        if(it == m_listed.end())
        {
            throw std::invalid_argument{ "The simulated world has no camera " + serialNumber };
        }
        (*it)->setPresent(false);
        // The camera is kept in m_gone, so a later add with the same serial number brings back
        // this same object.
        m_gone[serialNumber] = *it;
        m_listed.erase(it);
    }

    void World::modify(const std::string &serialNumber, const std::function<void(YarvoSim::CameraSpec &)> &change)
    {
        std::lock_guard lock{ m_mutex };
        // Only listed cameras can be changed. A gone camera's spec is replaced when it is added
        // again.
        const auto it = std::find_if(m_listed.begin(), m_listed.end(), [&](const auto &c) {
            return c->serialNumber() == serialNumber;
        });
        if(it == m_listed.end())
        {
            throw std::invalid_argument{ "The simulated world has no camera " + serialNumber };
        }
        (*it)->modify(change);
    }
} // namespace Yarvo::Sim
