/*
 * Tests saving and loading frame files and replaying them through file cameras, against a
 * simulated world holding one 120 by 80 camera with serial A1. Each test gets a fresh Application,
 * that camera connected and a per-process folder, and the destructor empties the world. Frames are
 * compared byte for byte on points, normals, SNRs and both colour images, along with their
 * settings and info. Other tests cover frames without settings, the serial numbers of file
 * cameras, refusal of non-regular files, how settings shape a capture, and loading of the fuzz
 * seed.
 */
#include "Yarvo/Application.h"
#include "Yarvo/FileFormat.h"
#include "Yarvo/Processing.h"
#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "Yarvo/Version.h"
#include "sdk/common/Exception.h"
#include "sdk/core/src/files/Ydf.h"
#include "sdk/datamodel/CameraInfo.h"
#include "tests/sdk/core/Captures.h"
#include "tests/support/NotRegularFiles.h"

#include <YarvoSim/World.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

namespace
{
    namespace fs = std::filesystem;

    template<typename T>
    bool sameBytes(const Yarvo::Array2D<T> &a, const Yarvo::Array2D<T> &b)
    {
        // Sizes must match before memcmp reads a.size() elements from both; comparing bytes also
        // treats two NaN points as equal.
        return a.width() == b.width() && a.height() == b.height()
               && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    }

    bool samePointClouds(const Yarvo::PointCloud &a, const Yarvo::PointCloud &b)
    {
        return sameBytes(a.copyPointsXYZW(), b.copyPointsXYZW()) && sameBytes(a.copyNormalsXYZ(), b.copyNormalsXYZ())
               && sameBytes(a.copySNRs(), b.copySNRs()) && sameBytes(a.copyImageRGBA(), b.copyImageRGBA())
               && sameBytes(a.copyImageSRGB(), b.copyImageSRGB());
    }

    class FrameFiles : public testing::Test
    {
    protected:
        // application is a member, so it is built before this body runs; the world set here is
        // what the later cameras() call lists.
        FrameFiles()
        {
            YarvoSim::CameraSpec spec;
            spec.model = "yarvoAlphaMedium";
            spec.serialNumber = "A1";
            spec.width = 120;
            spec.height = 80;
            YarvoSim::setWorld({ spec });
            camera = application.cameras().at(0);
            camera.connect();
            fs::create_directories(dir);
        }

        ~FrameFiles() override
        {
            // Empties the world so the next test starts from its own.
            YarvoSim::setWorld({});
        }

        Yarvo::Application application{ Yarvo::Version::sdkVersion() };
        Yarvo::Camera camera;
        const fs::path dir = fs::temp_directory_path() / ("yarvo-frames-" + std::to_string(::getpid()));
    };
} // namespace

TEST_F(FrameFiles, CaptureSaveAndLoadGiveTheSameFrame)
{
    Yarvo::Settings settings;
    Yarvo::Settings::Acquisition acquisition;
    acquisition.set(Yarvo::Settings::Acquisition::Gain{ 1.5 });
    settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(acquisition);
    // A gamma with more digits than a float can hold checks that settings keep full double
    // precision through capture and save.
    settings.set(Yarvo::Settings::Processing::Color::Gamma{ 0.823456789012345678 });
    const Yarvo::Frame frame = camera.capture(settings);
    // The cloud is waited on so that processing has finished before its bytes are compared.
    Yarvo::Detail::waitUntilProcessingIsComplete(frame.pointCloud());
    ASSERT_TRUE(Yarvo::hasSettings(frame));
    EXPECT_TRUE(frame.settings() == settings);

    const auto path = (dir / "frame.ydf").string();
    YARVO1078::save(frame, Yarvo::FileFormat::YDF{ path });
    const Yarvo::Frame loaded{ path };
    EXPECT_TRUE(samePointClouds(loaded.pointCloud(), frame.pointCloud()));
    ASSERT_TRUE(Yarvo::hasSettings(loaded));
    EXPECT_TRUE(loaded.settings() == settings);
    EXPECT_TRUE(loaded.info() == frame.info());
}

TEST_F(FrameFiles, AFileWithoutSettingsSaysSo)
{
    const auto path = (dir / "nosettings.ydf").string();
    Yarvo::Detail::YdfContents contents;
    contents.pointCloud = YarvoTest::capture3D(camera).pointCloud();
    // The file is written directly with camera info but no settings.
    contents.cameraInfo = { { "SerialNumber", "" } };
    Yarvo::Detail::writeYdf(path, contents);
    const Yarvo::Frame loaded{ path };
    EXPECT_FALSE(Yarvo::hasSettings(loaded));
    // With no settings in the file, asking for them throws.
    EXPECT_THROW(loaded.settings(), std::exception);

    contents.cameraInfo = { { "Model", "notAModel" } };
    Yarvo::Detail::writeYdf(path, contents);
    // An invalid Model value makes loading itself fail with IO.
    EXPECT_THROW(Yarvo::Frame{ path }, Yarvo::Exceptions::IO) << "records are checked when the file is read";
}

TEST_F(FrameFiles, AFileCameraReplaysItsFrameAndIsListedWhileHeld)
{
    const Yarvo::Frame original = YarvoTest::capture3D(camera);
    const auto path = (dir / "camera.yfc").string();
    original.save(path);
    {
        auto fileCamera = application.createFileCamera(path);
        // While the handle exists, the file camera is listed next to the simulated one: 1 + 1 = 2.
        EXPECT_EQ(application.cameras().size(), 2U);
        fileCamera.connect();
        // Two replays in a row both give the saved cloud, so replaying does not use the frame up.
        for(int i = 0; i < 2; ++i)
        {
            const auto replayed = YarvoTest::capture3D(fileCamera);
            EXPECT_TRUE(samePointClouds(replayed.pointCloud(), original.pointCloud()));
        }
        const auto image = YarvoTest::capture2D(fileCamera);
        // A 2D capture from a file camera returns the saved cloud's sRGB image.
        EXPECT_TRUE(sameBytes(image.imageSRGB(), original.pointCloud().copyImageSRGB()));
    }
    EXPECT_EQ(application.cameras().size(), 1U) << "released, the file camera is no longer listed";
    // A path with no file behind it throws IO when the file camera is created.
    EXPECT_THROW(application.createFileCamera((dir / "missing.yfc").string()), Yarvo::Exceptions::IO);
}

// Discovery tells cameras apart by serial number: a file camera has one of its own in every
// listing, never that of the camera that captured its frame, of another file camera, or of one
// that was released.
TEST_F(FrameFiles, AFileCameraHasASerialNumberOfItsOwnInEveryListing)
{
    const auto path = (dir / "camera.yfc").string();
    YarvoTest::capture3D(camera).save(path);
    const auto serialOf = [](const Yarvo::Camera &c) { return c.info().getString("SerialNumber"); };
    auto first = application.createFileCamera(path);
    std::string released;
    {
        const auto second = application.createFileCamera(path);
        // Listing order is the simulated camera first, then the file cameras in the order they
        // were created.
        const std::vector<std::string> expected{ "A1", serialOf(first), serialOf(second) };
        EXPECT_NE(expected[1], expected[0]);
        EXPECT_NE(expected[2], expected[0]);
        EXPECT_NE(expected[2], expected[1]);
        // Repeated scans must report the same serial numbers each time.
        for(int scan = 0; scan < 3; ++scan)
        {
            std::vector<std::string> listed;
            for(const auto &c : application.cameras())
            {
                listed.push_back(serialOf(c));
            }
            EXPECT_EQ(listed, expected) << "scan " << scan;
        }
        released = expected[2];
    }
    // Created after second was released, third must neither reuse its serial number nor clash with
    // first.
    const auto third = application.createFileCamera(path);
    EXPECT_NE(serialOf(third), released);
    EXPECT_NE(serialOf(third), serialOf(first));

    EXPECT_EQ(first.info().getString("Model"), "yarvoAlphaMedium") << "the rest of its identity is the frame's";
    first.connect();
    // Frames from a file camera carry that camera's info, its own serial number included.
    EXPECT_TRUE(YarvoTest::capture3D(first).cameraInfo() == first.info());
    EXPECT_TRUE(YarvoTest::capture2D(first).cameraInfo() == first.info());

    YarvoSim::CameraSpec namesake;
    namesake.model = "yarvoBeta";
    namesake.serialNumber = serialOf(first);
    // The simulated world refuses a new camera whose serial number equals that of a live file
    // camera.
    EXPECT_THROW(YarvoSim::addCamera(namesake), std::invalid_argument) << "the world gained a file camera's serial number";
}

TEST_F(FrameFiles, AnythingButARegularFileIsRefusedAtOnceAsAFrameAndAsAFileCamera)
{
    for(const auto &[kind, path] : YarvoTest::notRegularFiles(dir, ".yfc"))
    {
        // Each kind is opened both as a frame and as a file camera, and both must fail the same
        // way.
        const std::function<void()> opens[] = { [&path = path] { Yarvo::Frame{ path }; },
                                                [&path = path, this] { application.createFileCamera(path); } };
        for(const auto &open : opens)
        {
            try
            {
                open();
                ADD_FAILURE() << kind << " was read";
            }
            catch(const Yarvo::Exceptions::IO &e)
            {
                // The message must match exactly: the loading line, then the nested reason on a
                // new line indented by four spaces and a plus.
                EXPECT_EQ(Yarvo::toString(e),
                          "Failed loading frame file '" + path + "'\n    + '" + path + "' is not a regular file")
                    << kind;
            }
        }
    }
    // Failed createFileCamera calls must leave no file camera listed.
    EXPECT_EQ(application.cameras().size(), 1U);
}

TEST_F(FrameFiles, SettingsDriveTheCapture)
{
    Yarvo::Settings settings;
    settings.get<Yarvo::Settings::Acquisitions>().emplaceBack(Yarvo::Settings::Acquisition{});
    settings.set(Yarvo::Settings::Sampling::Pixel{ Yarvo::Detail::SettingsEnums::SamplingPixel::blueSubsample2x2 });
    const auto cloud = camera.capture(settings).pointCloud();
    // 2x2 subsampling halves the 120 by 80 sensor to 60 by 40.
    EXPECT_EQ(cloud.width(), 60U);
    EXPECT_EQ(cloud.height(), 40U);

    const auto shallow = YarvoTest::capture3D(camera, 900.).pointCloud();
    for(const auto &p : shallow.copyPointsXYZW())
    {
        // With depthMax 900, every valid point lies at z 900 or less.
        EXPECT_TRUE(std::isnan(p.z) || p.z <= 900.F);
    }

    // Settings without any acquisition cannot be captured.
    EXPECT_THROW(camera.capture(Yarvo::Settings{}), Yarvo::Exceptions::Runtime) << "no acquisition";

    Yarvo::Settings2D settings2D;
    settings2D.get<Yarvo::Settings2D::Acquisitions>().emplaceBack(Yarvo::Settings2D::Acquisition{});
    settings2D.set(Yarvo::Settings2D::Processing::Color::Balance::Red{ 3. });
    const auto frame2D = camera.capture(settings2D);
    Yarvo::Detail::waitUntilProcessingIsComplete(frame2D);
    // The 2D frame keeps the full 120-pixel width, and its settings come back equal to those
    // passed in.
    EXPECT_EQ(frame2D.imageRGBA().width(), 120U);
    EXPECT_TRUE(frame2D.settings() == settings2D);
}

TEST(FrameFileSeed, TheFuzzSeedIsAValidFrameFileWithSettings)
{
    // YARVO_FUZZ_SEED is opened as a frame path; the file must be 4 points wide and its first
    // acquisition must have gain 2.
    const Yarvo::Frame frame{ YARVO_FUZZ_SEED };
    EXPECT_EQ(frame.pointCloud().width(), 4U);
    ASSERT_TRUE(Yarvo::hasSettings(frame));
    EXPECT_EQ(frame.settings().get<Yarvo::Settings::Acquisitions>().at(0).get<Yarvo::Settings::Acquisition::Gain>().value(), 2.);
}
