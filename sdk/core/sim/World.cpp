#include "sdk/core/sim/World.h"

#include "sdk/core/sim/WorldFile.h"

#include <algorithm>
#include <stdexcept>

namespace Yarvo::Sim
{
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
        auto cameras = m_listed;
        m_fileCameras.erase(std::remove_if(m_fileCameras.begin(),
                                           m_fileCameras.end(),
                                           [&cameras](const std::weak_ptr<Detail::CameraImpl> &weak) {
                                               auto camera = weak.lock();
                                               if(camera)
                                               {
                                                   cameras.push_back(std::move(camera));
                                               }
                                               return !camera;
                                           }),
                            m_fileCameras.end());
        return cameras;
    }

    void World::addFileCamera(const std::shared_ptr<Detail::CameraImpl> &camera)
    {
        std::lock_guard lock{ m_mutex };
        m_fileCameras.push_back(camera);
    }

    std::optional<YarvoSim::CamerasYml> World::camerasYml()
    {
        std::lock_guard lock{ m_mutex };
        return m_camerasYml;
    }

    void World::set(const std::vector<YarvoSim::CameraSpec> &cameras, const std::optional<YarvoSim::CamerasYml> &camerasYml)
    {
        std::lock_guard lock{ m_mutex };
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
        const auto listed = std::find_if(m_listed.begin(), m_listed.end(), [&](const auto &c) {
            return c->serialNumber() == camera.serialNumber;
        });
        if(listed != m_listed.end())
        {
            throw std::invalid_argument{ "The simulated world already has a camera " + camera.serialNumber };
        }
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
        m_gone[serialNumber] = *it;
        m_listed.erase(it);
    }

    void World::modify(const std::string &serialNumber, const std::function<void(YarvoSim::CameraSpec &)> &change)
    {
        std::lock_guard lock{ m_mutex };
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
