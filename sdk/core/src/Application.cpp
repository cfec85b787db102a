/*
 * Connects the public Application to the simulated world. The constructor checks the caller's SDK
 * version and then touches Sim::World::instance(), so the world is read up front. The other
 * members ask that same world for cameras, file cameras and Cameras.yml information. The
 * implementation, with its SdkHooks, is held through a shared pointer.
 */
#include "Yarvo/Application.h"

#include "Yarvo/CamerasYmlInfo.h"
#include "Yarvo/Version.h"
#include "sdk/common/Exception.h"
#include "sdk/core/sim/World.h"
#include "sdk/core/src/FrameFile.h"
#include "sdk/core/src/SdkHooks.h"

namespace Yarvo
{
    namespace Detail
    {
        class ApplicationImpl
        {
        public:
            explicit ApplicationImpl(const std::string &version)
            {
                // An exact match is required: any other version string throws InvalidVersion,
                // carrying both versions, before the world is read.
                if(version != Version::sdkVersion())
                {
                    throw Exceptions::InvalidVersion{ "Yarvo::Application", version, Version::sdkVersion() };
                }
                // Reading the world now reports a broken YARVO_SIM_WORLD file at start.
                Sim::World::instance();
            }

        private:
            // Lives exactly as long as the ApplicationImpl that owns it.
            SdkHooks m_hooks;
        };
    } // namespace Detail

    Application::Application(const std::string &version)
        : m_impl{ std::make_shared<Detail::ApplicationImpl>(version) }
    {}

    std::vector<Camera> Application::cameras() const
    {
        std::vector<Camera> cameras;
        // Each camera the world lists becomes one Camera handle, in the world's order.
        for(auto &impl : Sim::World::instance().cameras())
        {
            cameras.emplace_back(std::move(impl));
        }
        return cameras;
    }

    Camera Application::createFileCamera(const std::string &path) const
    {
        // Read before the world is locked: discovery goes on meanwhile.
        const auto frame = Detail::loadFrameFile(path);
        // The world registers the loaded frame as a new camera and returns the impl that the
        // handle wraps.
        return Camera{ Sim::World::instance().addFileCamera(*frame) };
    }

    ComputeDevice Application::computeDevice() const
    {
        // Fixed strings, since the simulation has no device to query.
        return ComputeDevice{ "Yarvo", "Simulated processing unit" };
    }

    namespace Detail
    {
        CamerasYmlInfo camerasYmlInfo()
        {
            const auto yml = Sim::World::instance().camerasYml();
            // Without a Cameras.yml the default-constructed info is returned.
            if(!yml)
            {
                return {};
            }
            return { true, yml->numberOfCameras, yml->path, "Cameras.yml limits discovery to the cameras it names" };
        }
    } // namespace Detail
} // namespace Yarvo
