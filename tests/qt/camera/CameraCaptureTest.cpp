/*
 * Drives the primary simulated camera of a started and connected application through one-shot
 * captures, live runs, failures and settings-file loads, and checks what reaches the 3D and 2D
 * frame views. The fixture connects counters to each view's currentFrameChanged. On teardown it
 * stops any live run and waits for it to end, so no capture is still running when the harness is
 * destroyed. Injected simulator failures and scripted limits make captures or settings conversion
 * fail, and the tests then check harness.errors and the camera's state. CameraSettingsFileTest
 * writes SDK settings into a temporary directory and loads them through the camera or the
 * application.
 */
#include "tests/qt/application/ApplicationHarness.h"
#include "tests/support/NotRegularFiles.h"

#include "qt/camera/Camera.h"
#include "qt/settings/DecimalValue.h"
#include "qt/settings/IntRange.h"
#include "qt/settings/SettingsModel.h"

#include <YarvoSim/Limits.h>

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using YarvoQt::Camera;
using YarvoTest::ApplicationHarness;
using YarvoTest::runFor;
using YarvoTest::runUntil;
using YarvoTest::simCamera;

namespace
{
    /// A connected primary camera, with the frames its views receive counted.
    class CameraCaptureTest : public testing::Test
    {
    protected:
        CameraCaptureTest()
        {
            harness.startAndConnect();
            camera = harness.application->primaryCamera();
            // The counters only go up. Tests compare them before and after an action to tell which
            // view got frames and how many.
            QObject::connect(harness.application->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged, [this] {
                ++frames3D;
            });
            QObject::connect(harness.application->frameView2D(), &YarvoQt::FrameViewBase::currentFrameChanged, [this] {
                ++frames2D;
            });
        }

        // The destructor body runs before the members are destroyed, so the camera can still be
        // stopped here while the harness that owns it is alive.
        ~CameraCaptureTest() override
        {
            // A test that destroyed the application sets camera to null, so this check skips it.
            if(camera != nullptr && camera->capturing())
            {
                camera->stopLive();
                runUntil([this] { return !camera->capturing(); });
            }
        }

        bool waitUntilIdle()
        {
            return runUntil([this] { return camera->captureStatus() == Camera::Idle; });
        }

        // Member initializers run before the constructor body, so the harness with one simulated
        // camera "A1" exists before startAndConnect is called.
        ApplicationHarness harness{ { simCamera("A1") } };
        Camera *camera = nullptr;
        int frames3D = 0;
        int frames2D = 0;
    };

    TEST_F(CameraCaptureTest, OneShotFrameReachesItsViewBeforeTheStatusGoesIdle)
    {
        ASSERT_NE(camera, nullptr);
        std::vector<std::string> events;
        // The events vector records the order of status changes and frame arrivals, because the
        // order is what this test is about.
        QObject::connect(camera, &Camera::captureStatusChanged, [&] {
            events.push_back("status " + std::to_string(camera->captureStatus()));
        });
        QObject::connect(harness.application->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged, [&] {
            events.push_back("frame");
        });
        camera->capture();
        // capturing() is already true when capture() returns, so the status change happens at once
        // and not through a queued task.
        EXPECT_TRUE(camera->capturing());
        ASSERT_TRUE(waitUntilIdle());
        // The frame has to be shown before the status returns to Idle. Code waiting for Idle can
        // then rely on the view already holding the new frame.
        EXPECT_EQ(events, (std::vector<std::string>{ "status 1", "frame", "status 0" }));
        auto *frame = qobject_cast<YarvoQt::Frame3D *>(harness.application->frameView3D()->currentFrame());
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->captureTime().has_value());
        // A positive count shows the capture time was filled in and is not just zero.
        EXPECT_GT(frame->captureTime()->count(), 0);
        EXPECT_EQ(harness.application->currentFrameView(), harness.application->frameView3D());
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(CameraCaptureTest, WithThe2DViewCurrentACaptureIs2D)
    {
        // The kind of capture follows the view that is current when capture() is called.
        harness.application->setCurrentFrameView(harness.application->frameView2D());
        camera->capture();
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(frames2D, 1);
        EXPECT_EQ(frames3D, 0);
        auto *frame = qobject_cast<YarvoQt::Frame2D *>(harness.application->frameView2D()->currentFrame());
        ASSERT_NE(frame, nullptr);
        // The expected width is the width of the simulated camera's 2D image.
        EXPECT_EQ(frame->width(), 324);
        EXPECT_EQ(harness.application->currentFrameView(), harness.application->frameView2D());
    }

    TEST_F(CameraCaptureTest, StoppingLiveModeGivesExactlyOneMoreFrame)
    {
        camera->startLive();
        EXPECT_TRUE(camera->liveModeOn());
        EXPECT_TRUE(camera->singleAcquisitionLiveModeOn());
        // Waiting for three frames proves that live mode keeps capturing and has not stopped after
        // one frame.
        ASSERT_TRUE(runUntil([this] { return frames3D >= 3; }));
        camera->stopLive();
        EXPECT_TRUE(camera->stoppingLiveMode());
        // The frame still in flight when stopLive() is called arrives, so exactly one frame
        // follows the stop. With framesAtStop at 3, the count must end at 4.
        const int framesAtStop = frames3D;
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(frames3D, framesAtStop + 1);
        EXPECT_FALSE(camera->stoppingLiveMode());
        // runFor(100) gives late frames time to arrive, so the unchanged count shows that nothing
        // captures after Idle.
        runFor(100);
        EXPECT_EQ(frames3D, framesAtStop + 1);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(CameraCaptureTest, FailureDuringLiveEndsIdleWithOneErrorAndNoFurtherCapture)
    {
        camera->startLive();
        ASSERT_TRUE(runUntil([this] { return frames3D >= 1; }));
        // The failure is injected while live mode runs, so it hits one of the following 3D
        // captures.
        YarvoSim::setFailures("A1", YarvoSim::failCapture3D);
        ASSERT_TRUE(runUntil([this] { return !camera->capturing() && !harness.errors.isEmpty(); }));
        const int framesAtFailure = frames3D;
        runFor(100);
        EXPECT_EQ(frames3D, framesAtFailure);
        // One failure gives exactly one error. Live mode ends and does not retry.
        EXPECT_EQ(harness.errors.size(), 1);
        // A failed capture leaves the camera connected, so only the capture state is reset.
        EXPECT_EQ(camera->cameraStatus(), Camera::Connected);
    }

    TEST_F(CameraCaptureTest, AStopRequestDoesNotOutliveAFailedCapture)
    {
        YarvoSim::setFailures("A1", YarvoSim::failCapture3D);
        // The stop is requested before the first failing capture finishes, so the failure and the
        // stop request meet.
        camera->startLive();
        camera->stopLive();
        ASSERT_TRUE(runUntil([this] { return !camera->capturing() && !harness.errors.isEmpty(); }));
        // The failure ends the run and also clears the pending stop request. Otherwise the request
        // would end the next live run after its first frame.
        EXPECT_FALSE(camera->stoppingLiveMode());
        EXPECT_EQ(harness.errors.size(), 1);

        // The next live run goes on until it is stopped, not just for one frame.
        YarvoSim::setFailures("A1", 0);
        // The simulator's failures were reset to 0, so this run's captures succeed.
        camera->startLive();
        EXPECT_TRUE(runUntil([this] { return frames3D >= 3; }));
        EXPECT_TRUE(camera->liveModeOn());
    }

    TEST_F(CameraCaptureTest, SwitchingToThe2DViewDuringLiveMakesTheNextFrames2D)
    {
        // The spy is created before startLive so that every change of single-acquisition mode is
        // counted.
        QSignalSpy singleAcquisitionChanges{ camera, &Camera::singleAcquisitionLiveModeOnChanged };
        camera->startLive();
        ASSERT_TRUE(runUntil([this] { return frames3D >= 1; }));
        const int changesBefore = singleAcquisitionChanges.count();
        harness.application->setCurrentFrameView(harness.application->frameView2D());
        // Switching the view during live mode changes the single-acquisition mode at once, before
        // any 2D frame arrives.
        EXPECT_GT(singleAcquisitionChanges.count(), changesBefore);
        ASSERT_TRUE(runUntil([this] { return frames2D >= 3; }));
        // The 3D frame in flight at the switch arrives, but the live run stays in the 2D view.
        EXPECT_LE(frames3D, 3);
        EXPECT_EQ(harness.application->currentFrameView(), harness.application->frameView2D());
        camera->stopLive();
        ASSERT_TRUE(waitUntilIdle());
        // Stopping live mode keeps the view the run switched to.
        EXPECT_EQ(harness.application->currentFrameView(), harness.application->frameView2D());
    }

    TEST_F(CameraCaptureTest, ACaptureUsesTheEditedSettings)
    {
        auto &model = camera->settings3D();
        // The second acquisition is at index 1. The index read just below depends on this, because
        // a new model holds one acquisition before the call.
        model.addAcquisition();
        auto *acquisitions = qobject_cast<ObjectModel *>(model.acquisitionsModel());
        auto *second = qobject_cast<YarvoQt::Settings::Container *>(acquisitions->objects().at(1));
        auto *exposure = qobject_cast<YarvoQt::Settings::IntRangeBase *>(second->childNodeOrThrow("exposureTime"));
        // Adding 1000 to the current exposure gives a value that differs from the default, so a
        // capture that used the old settings would fail the comparison below.
        exposure->setValue(exposure->value() + 1000);
        // The snapshot is taken before capturing, so it holds the settings as edited in the tree.
        const Yarvo::Settings edited = model.toApiSettings();
        ASSERT_EQ(edited.acquisitions().size(), 2U);

        camera->capture();
        ASSERT_TRUE(waitUntilIdle());
        auto *frame = qobject_cast<YarvoQt::Frame3D *>(harness.application->frameView3D()->currentFrame());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->apiSettings(), edited);

        harness.application->setCurrentFrameView(harness.application->frameView2D());
        camera->capture();
        ASSERT_TRUE(waitUntilIdle());
        auto *frame2D = qobject_cast<YarvoQt::Frame2D *>(harness.application->frameView2D()->currentFrame());
        ASSERT_NE(frame2D, nullptr);
        // A 2D capture uses the camera's 2D settings model, not the 3D one edited above.
        EXPECT_EQ(frame2D->apiSettings(), camera->settings2D().toApiSettings());
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    /// The camera sets no limit on the 3D gamma, so the tree takes values that the SDK refuses.
    struct UnboundedGamma
    {
        // The simulated camera's gamma range is scripted before the camera connects, so the
        // settings tree gets no bounds for gamma.
        UnboundedGamma()
        {
            YarvoSim::setUnboundedRange<Yarvo::Settings::Processing::Color::Gamma>("A1");
        }

        ~UnboundedGamma()
        {
            // Every scripted limit is cleared, so later tests see the simulator's normal ranges.
            YarvoSim::clearScriptedLimits();
        }
    };

    // Base classes are built in the order they are listed. UnboundedGamma therefore scripts the
    // limit before CameraCaptureTest starts the harness, and is destroyed after the fixture has
    // stopped live mode.
    class UnconvertibleSettingsTest
        : private UnboundedGamma
        , public CameraCaptureTest
    {};

    TEST_F(UnconvertibleSettingsTest, SettingsThatCannotBeConvertedAreReportedAndEndLiveMode)
    {
        camera->startLive();
        ASSERT_TRUE(runUntil([this] { return frames3D >= 1; }));
        auto *global = qobject_cast<YarvoQt::Settings::Container *>(camera->settings3D().globalSettings());
        auto *gamma = qobject_cast<YarvoQt::Settings::DecimalValue *>(
            global->childNodeByPathOrThrow({ "processing", "color", "gamma" }));
        ASSERT_NE(gamma, nullptr);
        // 5.0 is accepted by the unbounded tree but lies outside the range [0.25, 1.5] quoted in
        // the error. Converting the edited settings during live mode therefore fails, and live
        // mode ends.
        gamma->setValue(5.0);
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(harness.errors, QStringList{ "Gamma{ 5.000000 } is not in range [0.250000, 1.500000]" });
        // A failed conversion does not leave a stop request that would end a later live run.
        EXPECT_FALSE(camera->stoppingLiveMode());

        // As long as the setting stays out of range, a new capture is refused at once. capturing()
        // stays false and a second error is added.
        camera->capture();
        EXPECT_FALSE(camera->capturing());
        EXPECT_EQ(harness.errors.size(), 2);
    }

    TEST_F(CameraCaptureTest, DestroyingTheApplicationDuringLiveCaptureIsClean)
    {
        camera->startLive();
        ASSERT_TRUE(runUntil([this] { return frames3D >= 2; }));
        // The application is destroyed while frames are still arriving. The test passes if nothing
        // crashes during the following 50 ms of event processing.
        harness.application.reset();
        runFor(50);
        // Nulling the pointer keeps the fixture destructor from calling stopLive on a camera
        // destroyed together with the application.
        camera = nullptr;
        SUCCEED();
    }

    class CameraSettingsFileTest : public CameraCaptureTest
    {
    protected:
        template<typename SettingsType>
        QUrl write(const SettingsType &settings, const QString &name)
        {
            // Every file goes into the test's own temporary directory, which is removed when the
            // fixture is destroyed.
            const QString path = QDir{ directory.path() }.filePath(name);
            settings.save(path.toStdString());
            return QUrl::fromLocalFile(path);
        }

        /// The error the import of the file gave.
        QString importError(const QUrl &file)
        {
            harness.errors.clear();
            camera->loadSettingsFromFile(file);
            // Loading reports failures through harness.errors later. This waits for the first
            // error and returns an empty string if none arrives.
            return runUntil([this] { return !harness.errors.isEmpty(); }) ? harness.errors.front() : QString{};
        }

        QTemporaryDir directory;
    };

    TEST_F(CameraSettingsFileTest, SettingsFileOfEachKindSelectsItsViewAndBadOnesChangeNothing)
    {
        Yarvo::Settings2D settings2D;
        settings2D.acquisitions().emplaceBack(Yarvo::Settings2D::Acquisition{});
        settings2D.acquisitions().emplaceBack(Yarvo::Settings2D::Acquisition{});
        // Opening a file of 2D settings through the application makes the 2D view current.
        harness.application->openFile(write(settings2D, "two.yml"), true);
        ASSERT_TRUE(runUntil([this] {
            return harness.application->currentFrameView() == harness.application->frameView2D();
        }));

        Yarvo::Settings settings3D;
        settings3D.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        camera->loadSettingsFromFile(write(settings3D, "three.yml"));
        ASSERT_TRUE(runUntil([this] {
            return harness.application->currentFrameView() == harness.application->frameView3D();
        }));

        // Default-constructed 3D settings have no acquisitions, so the SDK refuses them and the
        // test checks the start of its message.
        camera->loadSettingsFromFile(write(Yarvo::Settings{}, "empty.yml"));
        ASSERT_TRUE(runUntil([this] { return !harness.errors.isEmpty(); }));
        EXPECT_TRUE(harness.errors.back().startsWith(
            "At least 1 acquisition must be provided in settings { settings: "))
            << harness.errors.back().toStdString();

        camera->startLive();
        // A load requested during live mode is refused with an error and leaves the view and the
        // settings unchanged.
        camera->loadSettingsFromFile(write(settings2D, "during.yml"));
        camera->stopLive();
        ASSERT_TRUE(runUntil([this] { return harness.errors.size() == 2; }));
        EXPECT_EQ(harness.errors.back(), "Cannot load settings file while capturing");
        ASSERT_TRUE(waitUntilIdle());
        // The refused 2D file did not switch the view, which stays 3D after the run ends.
        EXPECT_EQ(harness.application->currentFrameView(), harness.application->frameView3D());
    }

    TEST_F(CameraSettingsFileTest, EachKindIsReadOnceToTellItAndLoadIt)
    {
        Yarvo::Settings2D settings2D;
        settings2D.acquisitions().emplaceBack(Yarvo::Settings2D::Acquisition{});
        Yarvo::Settings settings3D;
        settings3D.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        // Each case loads one kind of file while the other kind's view is current, so a switch of
        // view shows that the file's kind was recognised.
        const struct
        {
            QUrl file;
            YarvoQt::FrameViewBase *view;
            YarvoQt::FrameViewBase *otherView;
        } cases[] = {
            { write(settings2D, "two.yml"), harness.application->frameView2D(), harness.application->frameView3D() },
            { write(settings3D, "three.yml"), harness.application->frameView3D(), harness.application->frameView2D() },
        };
        for(const auto &c : cases)
        {
            // A long comment makes the cost of reading the file stand out.
            QFile file{ c.file.toLocalFile() };
            ASSERT_TRUE(file.open(QIODevice::Append));
            // Appending a comment of 4 << 20 bytes (4,194,304) makes the file much larger than its
            // settings. The cost of each read of the file then shows in the process's read count.
            file.write("# " + QByteArray(4 << 20, 'x') + "\n");
            file.close();
            harness.application->setCurrentFrameView(c.otherView);

            const long long readBefore = YarvoTest::bytesReadByThisProcess();
            camera->loadSettingsFromFile(c.file);
            ASSERT_TRUE(runUntil([&] { return harness.application->currentFrameView() == c.view; }))
                << c.file.toString().toStdString();
            const long long read = YarvoTest::bytesReadByThisProcess() - readBefore;
            EXPECT_GE(read, file.size());
            // A second read of a file of about 4.2 MB would add about another 4.2 MB and exceed
            // 1.5 times its size. Between 1 and 1.5 times the size means one read was used both to
            // tell the kind of the file and to load it.
            EXPECT_LT(read, file.size() * 3 / 2) << "read more than once";
        }
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(CameraSettingsFileTest, AFileOverTheSizeLimitIsRefusedUnreadWithTheSdksText)
    {
        const QString path = QDir{ directory.path() }.filePath("huge.yml");
        write(Yarvo::Settings2D{}, "huge.yml");
        // resize_file pads the file to 20,000,000 bytes, which is more than the 16,777,216 bytes
        // named in the expected error.
        std::filesystem::resize_file(path.toStdString(), 20'000'000);
        const long long readBefore = YarvoTest::bytesReadByThisProcess();
        EXPECT_EQ(importError(QUrl::fromLocalFile(path)),
                  "Failed to load settings from \"" + path + "\": The file is larger than 16777216 bytes");
        // Fewer than 1,000,000 bytes read shows that the size was checked before the contents were
        // read.
        EXPECT_LT(YarvoTest::bytesReadByThisProcess() - readBefore, 1'000'000);
    }

    TEST_F(CameraSettingsFileTest, AnythingButARegularFileGivesTheSdksErrorAndTheCameraGoesOn)
    {
        // Each kind of non-regular path gets its own check, and the kind is printed if that check
        // fails.
        for(const auto &[kind, path] : YarvoTest::notRegularFiles(directory.path().toStdString(), ".yml"))
        {
            const QString file = QString::fromStdString(path);
            EXPECT_EQ(importError(QUrl::fromLocalFile(file)),
                      "Failed to load settings from \"" + file + "\": '" + file + "' is not a regular file")
                << kind;
        }
        // A successful capture after all the refused loads shows the camera was left usable.
        camera->capture();
        EXPECT_TRUE(waitUntilIdle());
    }
} // namespace
