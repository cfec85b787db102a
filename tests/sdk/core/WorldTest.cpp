/*
 * Tests the simulated camera world through the public Application: listing, states, connecting,
 * failures, disappearance, thread safety, loading a world file, and the metadata that frames
 * carry. The fixture loads the default five-camera world before each test and empties it
 * afterwards, and several tests replace it with their own cameras through setWorld or loadWorld.
 * Calls such as setDelays, setFailures, removeCamera and addCamera change the world while
 * Application handles stay alive, and the tests check that held Camera objects follow those
 * changes.
 */
#include "Yarvo/Application.h"
#include "Yarvo/CamerasYmlInfo.h"
#include "Yarvo/Version.h"
#include "sdk/common/Exception.h"
#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"
#include "tests/sdk/core/Captures.h"

#include <YarvoSim/World.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

using Yarvo::CameraState;

namespace
{
    std::string statusOf(const Yarvo::Camera &camera)
    {
        // Reads the Status field from a fresh state query, a string such as "available" or
        // "connected".
        return camera.state().getString("Status");
    }

    YarvoSim::CameraSpec smallCamera(const std::string &serialNumber)
    {
        // A yarvoBeta at 64 by 40 with a fixed IPv4 address; only the serial number varies.
        YarvoSim::CameraSpec camera;
        camera.model = "yarvoBeta";
        camera.serialNumber = serialNumber;
        camera.ipv4Address = "192.168.5.5";
        camera.width = 64;
        camera.height = 40;
        return camera;
    }

    class World : public testing::Test
    {
    protected:
        World()
        {
            // application is a member, so it is built before this body runs and sees the world set
            // here only through later queries.
            YarvoSim::setWorld(YarvoSim::defaultWorld());
        }

        ~World() override
        {
            // Empties the world so no camera carries over into the next test.
            YarvoSim::setWorld({});
        }

        Yarvo::Application application{ Yarvo::Version::sdkVersion() };
    };
} // namespace

TEST_F(World, DefaultWorldListsFiveCamerasInOrderWithTheirStates)
{
    struct Row
    {
        const char *model;
        const char *status;
        const char *reason;
        const char *available;
    };
    // Rows follow listing order, and "__not_set__" is the reason reported when a camera has none.
    // Busy and inaccessible cameras are unavailable, while a camera needing a firmware update is
    // still available.
    const std::vector<Row> expected{
        { "yarvoAlphaMedium", "available", "__not_set__", "yes" },
        { "yarvoBeta", "available", "__not_set__", "yes" },
        { "yarvoBetaL", "busy", "__not_set__", "no" },
        { "yarvoGammaM", "firmwareUpdateRequired", "__not_set__", "yes" },
        { "yarvoGammaS", "inaccessible", "ipNotInLocalSubnet", "no" },
    };
    const auto cameras = application.cameras();
    ASSERT_EQ(cameras.size(), expected.size());
    for(std::size_t i = 0; i < cameras.size(); ++i)
    {
        const auto info = cameras[i].info();
        const auto state = cameras[i].state();
        EXPECT_EQ(info.getString("Model"), expected[i].model);
        EXPECT_FALSE(info.getString("SerialNumber").empty());
        EXPECT_FALSE(info.getString("ModelName").empty());
        EXPECT_EQ(state.getString("Status"), expected[i].status);
        EXPECT_EQ(state.getString("InaccessibleReason"), expected[i].reason);
        EXPECT_EQ(state.getString("Available"), expected[i].available);
        // No camera starts connected.
        EXPECT_EQ(state.getString("Connected"), "no");
        EXPECT_FALSE(state.getString("Network/IPV4/Address").empty());
    }
    // The default world carries no Cameras.yml information.
    EXPECT_FALSE(Yarvo::Detail::camerasYmlInfo().present);
}

TEST_F(World, ConnectAndDisconnectMoveThroughTheirStates)
{
    auto camera = application.cameras().at(0);
    const auto serial = camera.info().getString("SerialNumber");
    // Slows this camera's transitions so that the 50 ms sleeps below land while a transition is
    // still in progress; the status checks rely on that timing.
    YarvoSim::setDelays(serial, std::chrono::milliseconds{ 150 }, std::chrono::milliseconds{ 0 });

    std::thread connecting{ [&camera] { camera.connect(); } };
    std::this_thread::sleep_for(std::chrono::milliseconds{ 50 });
    EXPECT_EQ(statusOf(camera), "connecting");
    connecting.join();
    EXPECT_EQ(statusOf(camera), "connected");
    EXPECT_EQ(camera.state().getString("Connected"), "yes");
    EXPECT_NO_THROW(camera.connect()) << "connecting a connected camera is harmless";

    std::thread disconnecting{ [&camera] { camera.disconnect(); } };
    std::this_thread::sleep_for(std::chrono::milliseconds{ 50 });
    EXPECT_EQ(statusOf(camera), "disconnecting");
    disconnecting.join();
    EXPECT_EQ(statusOf(camera), "available");
    EXPECT_NO_THROW(camera.disconnect()) << "disconnecting an unconnected camera is harmless";
}

TEST_F(World, CamerasThatCannotConnectSayWhy)
{
    const auto cameras = application.cameras();
    struct Case
    {
        std::size_t index;
        const char *reason;
    };
    // Indices 2, 3 and 4 are the busy, firmware-update and inaccessible rows of the default world,
    // and each message must contain the reason text.
    for(const auto &c : { Case{ 2, "in use by another process" },
                          Case{ 3, "needs a firmware update" },
                          Case{ 4, "inaccessible" } })
    {
        auto camera = cameras.at(c.index);
        try
        {
            camera.connect();
            ADD_FAILURE() << c.reason;
        }
        catch(const std::exception &e)
        {
            EXPECT_NE(std::string{ e.what() }.find(c.reason), std::string::npos) << e.what();
        }
        // A failed connect must not leave the camera connected.
        EXPECT_NE(statusOf(camera), "connected");
    }
    auto notConnected = cameras.at(1);
    // Camera 1 is available but was never connected, so capturing from it throws.
    EXPECT_THROW(YarvoTest::capture3D(notConnected), Yarvo::Exceptions::Runtime);
}

TEST_F(World, InjectedFailuresThrow)
{
    auto camera = application.cameras().at(1);
    const auto serial = camera.info().getString("SerialNumber");
    // The flags combine bitwise: state queries and connecting both fail until the failures are
    // cleared with 0.
    YarvoSim::setFailures(serial, YarvoSim::failState | YarvoSim::failConnect);
    EXPECT_THROW(camera.state(), std::exception);
    EXPECT_THROW(camera.connect(), std::exception);
    YarvoSim::setFailures(serial, 0);
    EXPECT_EQ(statusOf(camera), "available");
}

TEST_F(World, AVanishedCameraIsNoLongerListedAndReportsDisappeared)
{
    auto camera = application.cameras().at(0);
    const auto serial = camera.info().getString("SerialNumber");
    camera.connect();
    // Removing the connected camera leaves four listed, and the held handle reports "disappeared"
    // instead of throwing.
    YarvoSim::removeCamera(serial);
    EXPECT_EQ(application.cameras().size(), 4U);
    EXPECT_EQ(statusOf(camera), "disappeared");
    EXPECT_THROW(YarvoTest::capture3D(camera), Yarvo::Exceptions::Runtime);
    EXPECT_THROW(camera.connect(), Yarvo::Exceptions::Runtime);

    // Re-adding the same spec brings back the same serial number: the handle becomes available
    // rather than connected, and the camera is listed last.
    YarvoSim::addCamera(YarvoSim::defaultWorld().front());
    EXPECT_EQ(statusOf(camera), "available") << "found again, the held handle is that camera";
    EXPECT_EQ(application.cameras().back().info().getString("SerialNumber"), serial);
}

TEST_F(World, ThreadsQueryAndConnectAtOnce)
{
    std::vector<YarvoSim::CameraSpec> cameras;
    for(int i = 0; i < 4; ++i)
    {
        // Four small cameras, T0 to T3; the API thread runs 20 rounds over all of them, which
        // makes 80 connect, capture and disconnect cycles.
        cameras.push_back(smallCamera("T" + std::to_string(i)));
    }
    YarvoSim::setWorld(cameras);
    std::atomic<bool> stop{ false };
    std::atomic<int> scans{ 0 };
    // Discovery, GUI and API threads: listing, reading states and connecting, all at once.
    std::thread discovery{ [&] {
        while(!stop)
        {
            for(const auto &camera : application.cameras())
            {
                camera.info();
                camera.state();
            }
            // Counts complete passes so the test can prove discovery ran at least once.
            ++scans;
        }
    } };
    std::thread gui{ [&] {
        while(!stop)
        {
            for(const auto &camera : application.cameras())
            {
                statusOf(camera);
            }
        }
    } };
    std::thread api{ [&] {
        for(int round = 0; round < 20; ++round)
        {
            for(auto camera : application.cameras())
            {
                camera.connect();
                YarvoTest::capture3D(camera);
                camera.disconnect();
            }
        }
        // Only the API thread ends by itself; setting stop ends the discovery and GUI loops, so it
        // is joined first.
        stop = true;
    } };
    api.join();
    discovery.join();
    gui.join();
    EXPECT_GT(scans.load(), 0);
    for(const auto &camera : application.cameras())
    {
        // Each round disconnected every camera, so each must end available.
        EXPECT_EQ(statusOf(camera), "available");
    }
}

TEST(WorldFile, DescribesCamerasAndCamerasYml)
{
    const auto path = std::filesystem::temp_directory_path() / ("world-" + std::to_string(::getpid()) + ".yml");
    std::ofstream{ path } << "Cameras:\n"
                             "  - Model: yarvoGammaL\n"
                             "    SerialNumber: G1\n"
                             "    IPv4Address: 10.0.0.3\n"
                             "    Status: inaccessible\n"
                             "    InaccessibleReason: ipConflictWithAnotherCamera\n"
                             "    Resolution: [320, 200]\n"
                             "    Failures: [capture3D]\n"
                             "CamerasYml:\n"
                             "  Path: C:/Users/u/Cameras.yml\n"
                             "  NumberOfCameras: 2\n";
    // loadWorld runs before the Application is built, so the first listing comes from this file.
    YarvoSim::loadWorld(path.string());
    const Yarvo::Application application{ Yarvo::Version::sdkVersion() };
    const auto cameras = application.cameras();
    ASSERT_EQ(cameras.size(), 1U);
    EXPECT_EQ(cameras[0].info().getString("Model"), "yarvoGammaL");
    EXPECT_EQ(cameras[0].state().getString("InaccessibleReason"), "ipConflictWithAnotherCamera");
    EXPECT_EQ(cameras[0].state().getString("Network/IPV4/Address"), "10.0.0.3");
    const auto yml = Yarvo::Detail::camerasYmlInfo();
    EXPECT_TRUE(yml.present);
    // The CamerasYml section is reported as given: present, with 2 cameras and its path.
    EXPECT_EQ(yml.numberOfCameras, 2U);
    EXPECT_EQ(yml.path, "C:/Users/u/Cameras.yml");

    std::ofstream{ path } << "Cameras:\n  - Model: yarvoBeta\n    SerialNumber: B\n    Colour: red\n";
    try
    {
        YarvoSim::loadWorld(path.string());
        FAIL();
    }
    catch(const std::exception &e)
    {
        const auto text = Yarvo::toString(e);
        EXPECT_NE(text.find(path.string()), std::string::npos) << text;
        EXPECT_NE(text.find("Unknown key 'Colour' at line 4, column 5"), std::string::npos) << text;
    }
    // This test has no fixture, so it empties the world itself.
    YarvoSim::setWorld({});
}

TEST_F(World, FramesCarryTheCameraInfoTimeAndVersion)
{
    YarvoSim::setWorld({ smallCamera("F1") });
    auto camera = application.cameras().at(0);
    camera.connect();
    // The frame's time stamp must fall between this instant and the check after capture.
    const auto before = std::chrono::system_clock::now();
    const auto frame = YarvoTest::capture3D(camera);
    const auto frame2D = YarvoTest::capture2D(camera);
    EXPECT_TRUE(frame.cameraInfo() == camera.info());
    EXPECT_TRUE(frame2D.cameraInfo() == camera.info());
    EXPECT_EQ(frame.cameraInfo().getString("ModelName"), "Yarvo Beta");
    const auto stamp = frame.info().get<Yarvo::FrameInfo::TimeStamp>().value();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, std::chrono::system_clock::now());
    // The frame records the SDK's own version as its core software version.
    EXPECT_EQ(frame.info().get<Yarvo::FrameInfo::SoftwareVersion::Core>().toString(), Yarvo::Version::sdkVersion());
}

// The sensor is made for its camera's default balance: that balance is neutral, like leaving it unset.
TEST_F(World, TheCameraDefaultColourBalanceIsNeutral)
{
    YarvoSim::setWorld({ smallCamera("B1") });
    auto camera = application.cameras().at(0);
    camera.connect();
    const auto meanRed = [](const Yarvo::Frame2D &frame) {
        const auto image = frame.imageRGBA();
        double sum = 0.;
        for(const auto &pixel : image)
        {
            sum += pixel.r;
        }
        return sum / static_cast<double>(image.size());
    };
    // Baseline with the colour balance left unset.
    const double unset = meanRed(YarvoTest::capture2D(camera));
    // Each capture moves one object a little, so the means differ slightly.
    EXPECT_NEAR(meanRed(YarvoTest::capture2DWithDefaultBalance(camera, 1.)), unset, 1.);
    // A red scale of 1.5 must raise mean red by more than 10 over the baseline.
    EXPECT_GT(meanRed(YarvoTest::capture2DWithDefaultBalance(camera, 1.5)), unset + 10.);
}
