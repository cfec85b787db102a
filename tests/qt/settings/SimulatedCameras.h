/*
 * Test fixture that installs a simulated world of two cameras for each test and empties it again
 * afterwards. Tests reach the cameras by list position through alpha() and gamma(), and build the
 * settings the program's models start from with cameraDefaults or cameraDefaults2D. The destructor
 * clears scripted limits as well as the world, so limits a test scripts for a serial number do not
 * carry into the next test.
 */
#pragma once

#include "qt/settings/FillCameraDefaults.h"

#include <Yarvo/Application.h>
#include <Yarvo/Camera.h>
#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>
#include <Yarvo/Version.h>
#include <YarvoSim/Limits.h>
#include <YarvoSim/World.h>

#include <gtest/gtest.h>

#include <string>

namespace YarvoTest
{
    /// A simulated world of an Alpha Medium and a Gamma M camera, whose per-model limits differ.
    class SimulatedCamerasTest : public testing::Test
    {
    protected:
        static constexpr const char *alphaSerial = "ALM0001";
        static constexpr const char *gammaSerial = "GMM0002";

        SimulatedCamerasTest()
        {
            YarvoSim::setWorld({ spec("yarvoAlphaMedium", alphaSerial), spec("yarvoGammaM", gammaSerial) });
        }

        ~SimulatedCamerasTest() override
        {
            YarvoSim::clearScriptedLimits();
            YarvoSim::setWorld({});
        }

        // Index 0 matches the first entry of the setWorld list in the constructor, and index 1
        // matches the second; cameras() is called again on each call.
        Yarvo::Camera alpha() const
        {
            return application.cameras().at(0);
        }

        Yarvo::Camera gamma() const
        {
            return application.cameras().at(1);
        }

        /// What the settings models build from: one acquisition, every node the camera's default.
        static Yarvo::Settings cameraDefaults(const Yarvo::Camera &camera)
        {
            Yarvo::Settings settings;
            // One empty acquisition is added before fillCameraDefaults runs, so the result holds
            // exactly one acquisition.
            settings.acquisitions().emplaceBack({});
            YarvoQt::Settings::fillCameraDefaults(settings, camera);
            return settings;
        }

        static Yarvo::Settings2D cameraDefaults2D(const Yarvo::Camera &camera)
        {
            Yarvo::Settings2D settings;
            settings.acquisitions().emplaceBack({});
            YarvoQt::Settings::fillCameraDefaults(settings, camera, false);
            return settings;
        }

        Yarvo::Application application{ Yarvo::Version::sdkVersion() };

    private:
        static YarvoSim::CameraSpec spec(const std::string &model, const std::string &serialNumber)
        {
            // Only the model and the serial number differ between the two cameras; firmware and
            // address are the same for both.
            YarvoSim::CameraSpec camera;
            camera.model = model;
            camera.serialNumber = serialNumber;
            camera.firmwareVersion = "2.11.0";
            camera.ipv4Address = "172.28.60.5";
            return camera;
        }
    };
} // namespace YarvoTest
