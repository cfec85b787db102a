/*
 * Tests the Qt application model against a simulated SDK world: camera discovery, choosing the
 * primary camera, cameras vanishing and returning, the Cameras.yml note, the compute device, the
 * current frame view and opening files. Each test builds an ApplicationHarness from simulated
 * camera specs, and optionally a file camera path. It then advances the event loop with runUntil
 * or runFor and checks camera statuses, signal counts seen by QSignalSpy, and the error messages
 * the harness collects. StatusWatch records every status change per camera to catch two cameras
 * connected at once. The ApplicationOpenFiles fixture writes frame files into a temporary
 * directory by capturing directly through the SDK before any harness exists.
 */
#include "tests/qt/application/ApplicationHarness.h"

#include "qt/frames/Frame3D.h"
#include "qt/settings/SettingsModel.h"

#include "sdk/datamodel/CameraState.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/SanitizerSlowdown.h"

#include <Yarvo/Settings.h>
#include <Yarvo/Version.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using YarvoQt::Camera;
using YarvoTest::ApplicationHarness;
using YarvoTest::runFor;
using YarvoTest::runUntil;
using YarvoTest::simCamera;

namespace
{
    TEST(ApplicationDiscovery, FirstAvailableCameraBecomesPrimaryAndConnectsLaterOnesLeaveIt)
    {
        // One simulated camera at start; startAndConnect leaves it primary and Connected, so
        // primaryCameraChanged has fired once by the time the new camera appears.
        ApplicationHarness harness{ { simCamera("A1") } };
        QSignalSpy primaryChanges{ harness.application.get(), &YarvoQt::Application::primaryCameraChanged };
        harness.startAndConnect();
        Camera *first = harness.camera(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(harness.application->primaryCamera(), first);
        EXPECT_EQ(first->cameraStatus(), Camera::Connected);
        EXPECT_TRUE(harness.application->hasCameras());
        EXPECT_TRUE(harness.application->hasScannedForCamerasAtLeastOnce());

        // Added after start, so only a later scan finds it; it must not take over as primary or be
        // connected, and primaryChanges must still count one.
        YarvoSim::addCamera(simCamera("B2"));
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == 2; }));
        // Gives later scans time to change the primary or connect the new camera before the
        // checks, if they were going to.
        runFor(50);
        EXPECT_EQ(harness.application->primaryCamera(), first);
        EXPECT_EQ(first->cameraStatus(), Camera::Connected);
        EXPECT_EQ(harness.camera(1)->cameraStatus(), Camera::Available);
        EXPECT_EQ(primaryChanges.count(), 1);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST(ApplicationDiscovery, ChoosingAnotherCameraConnectsItAndDisconnectsThePreviousOne)
    {
        ApplicationHarness harness{ { simCamera("A1"), simCamera("B2") } };
        harness.startAndConnect();
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == 2; }));
        Camera *first = harness.camera(0);
        Camera *second = harness.camera(1);

        // The statuses change at once, before any event runs; the connect and disconnect
        // themselves finish later on the API thread.
        harness.application->setPrimaryCamera(second);
        EXPECT_EQ(second->cameraStatus(), Camera::Connecting);
        EXPECT_EQ(first->cameraStatus(), Camera::Disconnecting);
        ASSERT_TRUE(runUntil([&] {
            return second->cameraStatus() == Camera::Connected && first->cameraStatus() == Camera::Available;
        }));
        EXPECT_EQ(harness.application->primaryCamera(), second);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    /// The statuses each camera shows, and whether two ever showed "Connected" at once.
    class StatusWatch
    {
    public:
        // One handler per camera, capturing its index so each change is appended to that camera's
        // own list. After every change it counts the watched cameras that are Connected at that
        // moment, and the flag stays true once that count has exceeded one.
        explicit StatusWatch(const std::vector<Camera *> &cameras)
            : m_cameras{ cameras }
            , m_seen(cameras.size())
        {
            for(std::size_t index = 0; index < cameras.size(); ++index)
            {
                QObject::connect(cameras[index], &Camera::cameraStatusChanged, [this, index] {
                    m_seen[index].push_back(m_cameras[index]->cameraStatus());
                    const auto connected = std::count_if(m_cameras.begin(), m_cameras.end(), [](const Camera *camera) {
                        return camera->cameraStatus() == Camera::Connected;
                    });
                    m_twoConnected = m_twoConnected || connected > 1;
                });
            }
        }

        // Statuses of the camera at this index of the constructor's vector, in the order the
        // signals arrived.
        const std::vector<Camera::CameraStatus> &seen(std::size_t index) const
        {
            return m_seen[index];
        }

        bool twoConnected() const
        {
            return m_twoConnected;
        }

    private:
        // Kept so the handlers can read each camera's current status when counting Connected ones.
        std::vector<Camera *> m_cameras;
        std::vector<std::vector<Camera::CameraStatus>> m_seen;
        // Sticky: set on the first change that finds more than one camera Connected, never
        // cleared.
        bool m_twoConnected = false;
    };

    // The cameras share one API thread, so a disconnect waits behind a slow connect: the status
    // that connect posts must not overwrite "Disconnecting".
    TEST(ApplicationDiscovery, ACameraLeftWhileItConnectsNeverShowsConnectedAndTheChosenOneEndsConnected)
    {
        auto slow = simCamera("A1");
        // Keeps A1's connect running long enough that B2 is chosen while A1 is still Connecting.
        slow.connectDelay = std::chrono::milliseconds{ 300 };
        ApplicationHarness harness{ { slow, simCamera("B2"), simCamera("C3") } };
        harness.application->start();
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == 3; }));
        Camera *first = harness.camera(0);
        Camera *second = harness.camera(1);
        Camera *third = harness.camera(2);
        ASSERT_EQ(harness.application->primaryCamera(), first);
        // The watch starts only now, so it records nothing from A1's connect start, only what
        // follows the switch.
        ASSERT_EQ(first->cameraStatus(), Camera::Connecting);
        StatusWatch watch{ { first, second, third } };

        harness.application->setPrimaryCamera(second);
        ASSERT_TRUE(runUntil([&] {
            return second->cameraStatus() == Camera::Connected && first->cameraStatus() == Camera::Available;
        }));
        runFor(50);
        // A1 goes from Disconnecting straight to Available: the delayed connect's Connected status
        // never shows.
        EXPECT_EQ(watch.seen(0), (std::vector{ Camera::Disconnecting, Camera::Available }));
        EXPECT_EQ(watch.seen(1), (std::vector{ Camera::Connecting, Camera::Connected }));

        // Chosen again while its disconnect is still queued behind a slow connect: it connects
        // once the disconnect is done, and the camera it replaced never shows "Connected".
        YarvoSim::setDelays("C3", std::chrono::milliseconds{ 300 }, {});
        // C3 now has a slow connect; choosing B2 right after disconnects C3 while that connect is
        // running, and B2's own disconnect from the previous line is still queued behind it.
        harness.application->setPrimaryCamera(third);
        harness.application->setPrimaryCamera(second);
        ASSERT_TRUE(runUntil([&] {
            return second->cameraStatus() == Camera::Connected && third->cameraStatus() == Camera::Available;
        }));
        runFor(50);
        EXPECT_EQ(harness.application->primaryCamera(), second);
        // C3 shows Connecting, then Disconnecting, then Available, never Connected, even though
        // its slow connect finished in the SDK.
        EXPECT_EQ(watch.seen(2), (std::vector{ Camera::Connecting, Camera::Disconnecting, Camera::Available }));
        EXPECT_EQ(watch.seen(1).back(), Camera::Connected);
        // Checked over the whole test, both switches included.
        EXPECT_FALSE(watch.twoConnected());
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    // A scan of many cameras takes a while: the user may choose a camera after the scan has read
    // its state and before the GUI thread handles the scan, so the scan may be older than the
    // connect. It must not make the chosen camera look available, nor leave a camera left behind
    // connected in the SDK. Few choices fall at such a moment, so the test makes many.
    TEST(ApplicationDiscovery, ChoosingCamerasDuringLongScansLeavesOnlyTheChosenOneConnected)
    {
        // Enough cameras that one scan lasts long, widening the window between a scan reading a
        // camera's state and the GUI thread applying it.
        constexpr int cameraCount = 200;
        std::vector<YarvoSim::CameraSpec> world;
        for(int index = 0; index < cameraCount; ++index)
        {
            world.push_back(simCamera("S" + std::to_string(index)));
        }
        ApplicationHarness harness{ world };
        harness.startAndConnect();
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == cameraCount; }));
        // A separate SDK handle, used to read the SDK's own view of which cameras are connected,
        // independent of the Qt model.
        const Yarvo::Application sdk{ Yarvo::Version::sdkVersion() };
        const auto connectedInSdk = [&sdk] {
            const auto cameras = sdk.cameras();
            return std::count_if(cameras.begin(), cameras.end(), [](const Yarvo::Camera &camera) {
                return camera.state().get<Yarvo::CameraState::Status>().value()
                       == Yarvo::CameraState::Status::ValueType::connected;
            });
        };

        // Each round switches between cameras 1 and 2: round 0 chooses camera 1 with camera 0 as
        // previous, round 1 chooses camera 2 with camera 1 as previous.
        for(int round = 0; round < 300; ++round)
        {
            Camera *previous = harness.application->primaryCamera();
            // Cameras early in the list: a scan reads them long before it ends.
            Camera *chosen = harness.camera(1 + round % 2);
            harness.application->setPrimaryCamera(chosen);
            ASSERT_TRUE(runUntil([&] {
                return chosen->cameraStatus() == Camera::Connected && previous->cameraStatus() == Camera::Available;
            })) << "round " << round;
            // Choices fall at other moments of the scans.
            runFor(round % 5);
            ASSERT_EQ(chosen->cameraStatus(), Camera::Connected) << "round " << round;
            // Exactly one camera is connected in the SDK: the one left behind was really
            // disconnected, not only shown Available.
            ASSERT_EQ(connectedInSdk(), 1) << "round " << round;
        }
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST(ApplicationDiscovery, VanishedCamerasLeaveTheListUnlessPrimaryAndComeBackAsTheSameObject)
    {
        ApplicationHarness harness{ { simCamera("A1"), simCamera("B2") } };
        harness.startAndConnect();
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == 2; }));
        Camera *primary = harness.camera(0);

        // A camera that is not primary drops out of the list when it vanishes.
        YarvoSim::removeCamera("B2");
        ASSERT_TRUE(runUntil([&] { return harness.application->cameras().size() == 1; }));
        EXPECT_EQ(harness.application->primaryCamera(), primary);
        EXPECT_EQ(primary->cameraStatus(), Camera::Connected);

        YarvoSim::removeCamera("A1");
        // The primary camera is kept: it shows Disappeared but stays in the list and stays
        // primary.
        ASSERT_TRUE(runUntil([&] { return primary->cameraStatus() == Camera::Disappeared; }));
        runFor(50);
        EXPECT_EQ(harness.application->cameras(), QList<QObject *>{ primary });
        EXPECT_EQ(harness.application->primaryCamera(), primary);

        // When the camera comes back, the same Camera object shows Available again rather than a
        // new object being added.
        YarvoSim::addCamera(simCamera("A1"));
        ASSERT_TRUE(runUntil([&] { return primary->cameraStatus() == Camera::Available; }));
        // Still a single entry: the returning camera was not added a second time.
        EXPECT_EQ(harness.application->cameras(), QList<QObject *>{ primary });
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST(ApplicationDiscovery, CamerasYmlNoteComesWithTheScanAndBreaksNoPathAtItsColon)
    {
        // The path is shown as it is, also where it holds a placeholder of the note's own text.
        const std::pair<std::string, QString> cases[] = {
            { "C:/Users/u/Cameras.yml", "C:\u2060/Users/u/Cameras.yml" },
            { "/home/%1/Cameras.yml", "/home/%1/Cameras.yml" },
        };
        for(const auto &[path, shown] : cases)
        {
            ApplicationHarness harness{ {} };
            // No cameras, only a Cameras.yml at the given path listing 2 cameras.
            YarvoSim::setWorld({}, YarvoSim::CamerasYml{ path, 2 });
            QSignalSpy noteChanges{ harness.application.get(), &YarvoQt::Application::camerasYmlDescriptionChanged };
            harness.application->start();
            ASSERT_TRUE(runUntil([&] { return harness.application->hasScannedForCamerasAtLeastOnce(); }));
            runFor(50);
            EXPECT_TRUE(harness.application->camerasYmlPresent());
            EXPECT_EQ(harness.application->camerasYmlDescription().toStdString(),
                      ("Note: You have a Cameras.yml file located at\n'" + shown
                       + "' with 2 camera(s) specified. This will prevent you from finding Yarvo Beta and Yarvo "
                         "Gamma cameras that are not specified in this file.")
                          .toStdString());
            // The note changes once even though scans keep running during runFor.
            EXPECT_EQ(noteChanges.count(), 1);
            // The note alone does not count as having cameras.
            EXPECT_FALSE(harness.application->hasCameras());
        }
    }

    TEST(ApplicationStart, ComputeDeviceArrivesAndAManualScanClearsTheScannedFlagUntilTheNextResult)
    {
        ApplicationHarness harness{ {} };
        harness.application->start();
        ASSERT_TRUE(runUntil([&] {
            return harness.application->computeDevice() != nullptr
                   && harness.application->hasScannedForCamerasAtLeastOnce();
        }));
        EXPECT_TRUE(harness.application->computeDevice()->info().startsWith("Vendor: "));
        // Waits for the first scan to end, so the trigger below starts a fresh one.
        ASSERT_TRUE(runUntil([&] { return !harness.application->scanningForCameras(); }));
        harness.application->triggerNewScanForCameras();
        // Cleared synchronously by the trigger, before any event runs.
        EXPECT_FALSE(harness.application->hasScannedForCamerasAtLeastOnce());
        EXPECT_TRUE(runUntil([&] { return harness.application->hasScannedForCamerasAtLeastOnce(); }));
    }

    TEST(ApplicationFrameView, OnlyTheTwoViewsCanBeCurrent)
    {
        ApplicationHarness harness{ {} };
        YarvoQt::Application &application = *harness.application;
        QSignalSpy viewChanges{ &application, &YarvoQt::Application::currentFrameViewChanged };
        // The 3D view is current by default.
        EXPECT_EQ(application.currentFrameView(), application.frameView3D());
        application.setCurrentFrameView(application.frameView3D());
        // Setting the already current view emits nothing.
        EXPECT_EQ(viewChanges.count(), 0);
        application.setCurrentFrameView(application.frameView2D());
        EXPECT_EQ(viewChanges.count(), 1);
        // A view the application does not own is refused with a Logic exception, and the current
        // view stays as it was.
        YarvoQt::FrameView3D stranger{ nullptr };
        EXPECT_THROW(application.setCurrentFrameView(&stranger), Yarvo::Exceptions::Logic);
        EXPECT_EQ(application.currentFrameView(), application.frameView2D());
    }

    class ApplicationOpenFiles : public testing::Test
    {
    protected:
        /// A frame file captured from a simulated camera.
        QUrl writeFrameFile(const QString &name)
        {
            // Sets a one-camera world, captures through the SDK directly, then empties the world
            // again, so a harness built afterwards starts with no simulated cameras.
            YarvoSim::setWorld({ simCamera("F1") });
            Yarvo::Camera camera = Yarvo::Application{ Yarvo::Version::sdkVersion() }.cameras().front();
            camera.connect();
            Yarvo::Settings settings;
            // A single default acquisition is enough for a capture.
            settings.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
            const QString path = QDir{ directory.path() }.filePath(name);
            camera.capture(settings).save(path.toStdString());
            camera.disconnect();
            YarvoSim::setWorld({});
            return QUrl::fromLocalFile(path);
        }

        // Removed, with every file written into it, when the fixture is destroyed.
        QTemporaryDir directory;
    };

    /// Settings with the region-of-interest box on and its point A on its origin: the box spans no
    /// parallelogram. Cameras accept it.
    Yarvo::Settings settingsWithFlatBox()
    {
        using Box = Yarvo::Settings::RegionOfInterest::Box;
        // Point O equals point A, so the vector from O to A is zero and the box's normal comes out
        // zero, which is what the error text below names.
        Yarvo::Settings settings;
        settings.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        settings.get<Box::Enabled>() = Box::Enabled{ true };
        settings.get<Box::PointO>() = Box::PointO{ Yarvo::PointXYZ{ -300.F, -220.F, 1000.F } };
        settings.get<Box::PointA>() = Box::PointA{ Yarvo::PointXYZ{ -300.F, -220.F, 1000.F } };
        settings.get<Box::PointB>() = Box::PointB{ Yarvo::PointXYZ{ -300.F, 220.F, 1000.F } };
        settings.get<Box::Extents>() = Box::Extents{ Yarvo::Range<double>{ -500.0, 500.0 } };
        return settings;
    }

    TEST_F(ApplicationOpenFiles, RefusesAnythingButOneFileOfAKnownKind)
    {
        ApplicationHarness harness{ {} };
        YarvoQt::Application &application = *harness.application;
        const QUrl frameFile = QUrl::fromLocalFile(QDir{ directory.path() }.filePath("a.ydf"));
        const QUrl plyFile = QUrl::fromLocalFile(QDir{ directory.path() }.filePath("cloud.ply"));

        // Two URLs, even the same one twice, and an empty list are both rejected with the same
        // message; errors are expected in call order.
        application.openFiles({ frameFile, frameFile }, true);
        application.openFiles({}, true);
        application.openFile(plyFile, true);
        // The uppercase extension is still treated as a .yml settings file, which needs a
        // connected camera.
        application.openFile(QUrl::fromLocalFile(QDir{ directory.path() }.filePath("s.YML")), true);
        runFor(50);
        EXPECT_EQ(harness.errors,
                  (QStringList{ "You can only open one file at once.",
                                "You can only open one file at once.",
                                plyFile.toLocalFile() + " can not be opened. This file type is not supported.",
                                "You must connect to a camera before you can open a .yml file." }));
        // None of the calls opened a frame.
        EXPECT_EQ(application.frameView3D()->currentFrame(), nullptr);
    }

    TEST_F(ApplicationOpenFiles, FrameFileShowsIn3DViewWithAResetAndAMissingOneReportsAnError)
    {
        const QUrl frameFile = writeFrameFile("Frame.YDF");
        ApplicationHarness harness{ {} };
        YarvoQt::Application &application = *harness.application;
        // Starts in the 2D view so the switch to 3D on opening is observable.
        application.setCurrentFrameView(application.frameView2D());
        QSignalSpy resets{ &application, &YarvoQt::Application::requestResetViewportCamera };

        application.openFiles({ frameFile }, true);
        ASSERT_TRUE(runUntil([&] { return application.frameView3D()->currentFrame() != nullptr; }));
        EXPECT_EQ(application.currentFrameView(), application.frameView3D());
        EXPECT_EQ(application.frameView3D()->currentFrame()->fileName(), "Frame.YDF");
        // Exactly one reset request for one open with reset set to true.
        EXPECT_EQ(resets.count(), 1);

        // A missing file reports an error and leaves the frame opened before in place.
        application.openFile(QUrl::fromLocalFile(QDir{ directory.path() }.filePath("missing.ydf")), true);
        ASSERT_TRUE(runUntil([&] { return !harness.errors.isEmpty(); }));
        EXPECT_EQ(application.frameView3D()->currentFrame()->fileName(), "Frame.YDF");
    }

    TEST_F(ApplicationOpenFiles, FileCameraFromTheCommandLineIsFoundFromTheFirstScan)
    {
        const QString frameFile = writeFrameFile("replay.ydf").toLocalFile();
        const QString cameraFile = QDir{ directory.path() }.filePath("replay.yfc");
        // The file camera reads the captured frame file; the copy gives it a .yfc name.
        ASSERT_TRUE(QFile::copy(frameFile, cameraFile));
        ApplicationHarness harness{ {}, cameraFile };
        harness.startAndConnect();
        // Checked right after startAndConnect with no waiting: the file camera is found by the
        // very first scan.
        ASSERT_EQ(harness.application->cameras().size(), 1);
        EXPECT_EQ(harness.application->primaryCamera()->cameraStatus(), Camera::Connected);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(ApplicationOpenFiles, AFileCameraOrFrameFileThatIsNoRegularFileIsReportedAndTheProgramGoesOn)
    {
        // Each kind of path that exists but is no regular file, named with a .yfc extension and
        // passed as the file camera.
        for(const auto &[kind, path] : YarvoTest::notRegularFiles(directory.path().toStdString(), ".yfc"))
        {
            ApplicationHarness harness{ { simCamera("A1") }, QString::fromStdString(path) };
            harness.startAndConnect();
            ASSERT_NE(harness.application->primaryCamera(), nullptr) << kind << ": discovery never began";
            EXPECT_EQ(harness.application->primaryCamera()->cameraStatus(), Camera::Connected) << kind;
            // Exactly one error per kind, and discovery of the simulated camera still reaches
            // Connected.
            ASSERT_EQ(harness.errors.size(), 1) << kind;
            EXPECT_TRUE(harness.errors.front().endsWith(QString::fromStdString("'" + path + "' is not a regular file")))
                << harness.errors.front().toStdString();
        }
        // One harness reused for every .ydf case; errors are cleared per case so each check sees
        // only its own message.
        ApplicationHarness harness{ {} };
        for(const auto &[kind, path] : YarvoTest::notRegularFiles(directory.path().toStdString(), ".ydf"))
        {
            harness.errors.clear();
            harness.application->openFile(QUrl::fromLocalFile(QString::fromStdString(path)), true);
            ASSERT_TRUE(runUntil([&] { return !harness.errors.isEmpty(); })) << kind;
            EXPECT_TRUE(harness.errors.front().endsWith(QString::fromStdString("'" + path + "' is not a regular file")))
                << harness.errors.front().toStdString();
        }
        // None of the bad paths produced a frame.
        EXPECT_EQ(harness.application->frameView3D()->currentFrame(), nullptr);
    }

    TEST_F(ApplicationOpenFiles, WithoutResetAFrameFileDropsAPendingReset)
    {
        const QUrl frameFile = writeFrameFile("frame.ydf");
        ApplicationHarness harness{ {} };
        YarvoQt::Application &application = *harness.application;
        QSignalSpy resets{ &application, &YarvoQt::Application::requestResetViewportCamera };
        // Opened twice without reset: neither open, including the second of the same file, may
        // request a viewport reset.
        application.openFile(frameFile, false);
        ASSERT_TRUE(runUntil([&] { return application.frameView3D()->currentFrame() != nullptr; }));
        application.openFile(frameFile, false);
        runFor(100);
        EXPECT_EQ(resets.count(), 0);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    // A file camera replays its points with whatever settings it is given, so its frames, and the
    // frame files saved from them, can carry such a box over points to draw.
    TEST_F(ApplicationOpenFiles, ABoxThatCannotBeFormedIsToldOnceAndTheFrameIsShown)
    {
        const QString cameraFile = QDir{ directory.path() }.filePath("replay.yfc");
        // The file camera replays the points of a captured frame.
        ASSERT_TRUE(QFile::copy(writeFrameFile("replay.ydf").toLocalFile(), cameraFile));
        const QString boxFile = QDir{ directory.path() }.filePath("flat-box.ydf");
        {
            // Scoped so this SDK handle and its connected file camera are gone before the harness
            // starts.
            const Yarvo::Application sdk{ Yarvo::Version::sdkVersion() };
            Yarvo::Camera fileCamera = sdk.createFileCamera(cameraFile.toStdString());
            fileCamera.connect();
            // The file camera accepts the flat box, so the saved frame carries a box that cannot
            // be formed.
            fileCamera.capture(settingsWithFlatBox()).save(boxFile.toStdString());
        }
        const QString told = "The frame is shown without its region of interest box: The points in the region of "
                             "interest settings can not form a parallelogram using a zero-valued normal. Ensure that "
                             "the points A, B, O are non-collinear and non-overlapping.";
        // Waits for work: the machine running the suite may be loaded.
        const int workMs = 20000 * YarvoTest::sanitizerSlowdown;
        ApplicationHarness harness{ {}, cameraFile };
        harness.startAndConnect();
        YarvoQt::Application &application = *harness.application;
        ASSERT_TRUE(runUntil(
            [&] {
                return application.primaryCamera() != nullptr
                       && application.primaryCamera()->cameraStatus() == Camera::Connected;
            },
            workMs));
        Camera *camera = application.primaryCamera();

        application.openFile(QUrl::fromLocalFile(boxFile), true);
        ASSERT_TRUE(runUntil([&] { return application.frameView3D()->currentFrame() != nullptr; }, workMs));
        // The frame declares a region of interest, but no box lines are drawn for it.
        EXPECT_TRUE(application.frameView3D()->roiProvided());
        EXPECT_TRUE(application.frameView3D()->roiBoxLines().empty());
        runFor(50);
        // Told once for the opened file.
        EXPECT_EQ(harness.errors, QStringList{ told });

        // Entered for the camera: each capture is told, live mode only once.
        camera->settings3D().setSettings(settingsWithFlatBox());
        const YarvoQt::FrameBase *opened = application.frameView3D()->currentFrame();
        camera->capture3D(Camera::OneShot, camera->settings3D().toApiSettings());
        ASSERT_TRUE(runUntil(
            [&] { return application.frameView3D()->currentFrame() != opened && !camera->capturing(); }, workMs));
        runFor(50);
        // A second identical message: each one-shot capture is told again.
        EXPECT_EQ(harness.errors, (QStringList{ told, told }));

        // A frame with nothing to tell in between, so live mode's first frame is told.
        application.openFile(QUrl::fromLocalFile(QDir{ directory.path() }.filePath("replay.ydf")), true);
        ASSERT_TRUE(
            runUntil([&] { return application.frameView3D()->currentFrame()->fileName() == "replay.ydf"; }, workMs));
        harness.errors.clear();
        QSignalSpy frames{ application.frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged };
        camera->startLive();
        // At least five live frames, all carrying the flat box.
        EXPECT_TRUE(runUntil([&] { return frames.count() >= 5; }, workMs));
        camera->stopLive();
        ASSERT_TRUE(runUntil([&] { return !camera->capturing(); }, workMs));
        // Live mode tells the box only once across all its frames.
        EXPECT_EQ(harness.errors, QStringList{ told }) << frames.count() << " frames";
    }
} // namespace
