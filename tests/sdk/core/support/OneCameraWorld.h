/*
 * Gives tests a simulated world holding a single camera. smallCamera builds a small camera
 * description. OneCameraWorld installs it through useCamera, hands back the first camera the
 * application lists, and empties the world again when the fixture is destroyed.
 */
#pragma once

#include <Yarvo/Application.h>
#include <Yarvo/Version.h>
#include <YarvoSim/World.h>

#include <gtest/gtest.h>

#include <string>

namespace YarvoTest
{
    /// A small, fast simulated camera.
    inline YarvoSim::CameraSpec smallCamera(const std::string &model,
                                            const std::string &serialNumber,
                                            YarvoSim::Status status = YarvoSim::Status::available)
    {
        YarvoSim::CameraSpec camera;
        camera.model = model;
        camera.serialNumber = serialNumber;
        camera.firmwareVersion = "2.9.1";
        camera.ipv4Address = "192.168.5.5";
        camera.status = status;
        camera.width = 64;
        camera.height = 40;
        return camera;
    }

    /// A world of the one camera that useCamera puts there; empty again afterwards.
    class OneCameraWorld : public testing::Test
    {
    protected:
        ~OneCameraWorld() override
        {
            // Resets the world to empty so a camera from one test is not seen by the next.
            YarvoSim::setWorld({});
        }

        Yarvo::Camera useCamera(const YarvoSim::CameraSpec &spec)
        {
            YarvoSim::setWorld({ spec });
            // at(0) relies on the world just set holding exactly this one camera.
            return application.cameras().at(0);
        }

        Yarvo::Application application{ Yarvo::Version::sdkVersion() };
    };
} // namespace YarvoTest
