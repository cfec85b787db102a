/*
 * Checks camera operations that run as queued tasks on a connected or newly found simulated
 * camera. These are applying the settings stored in a captured frame, finding suggested settings
 * and capturing with them, and updating firmware. The tests record status and progress signals in
 * order, then compare the end state of the settings models and views with the frames produced.
 * FirmwareUpdateTest speeds up the simulator's update stages for its tests and restores the slower
 * stage length and a cleared failure in its destructor.
 */
#include "tests/qt/application/ApplicationHarness.h"

#include "qt/camera/Camera.h"
#include "qt/settings/SettingsModel.h"

#include <YarvoSim/Firmware.h>

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using YarvoQt::Camera;
using YarvoTest::ApplicationHarness;
using YarvoTest::runUntil;
using YarvoTest::simCamera;

namespace
{
    class ConnectedCameraTest : public testing::Test
    {
    protected:
        ConnectedCameraTest()
        {
            harness.startAndConnect();
            camera = harness.application->primaryCamera();
        }

        bool waitUntilIdle()
        {
            return runUntil([this] { return camera->captureStatus() == Camera::Idle; });
        }

        ApplicationHarness harness{ { simCamera("A1") } };
        Camera *camera = nullptr;
    };

    TEST_F(ConnectedCameraTest, SettingsOfAFrameReplaceTheEditedOnesAndSelectTheFramesView)
    {
        ASSERT_NE(camera, nullptr);
        auto *application = harness.application.get();
        // A 3D capture and then a 2D capture give one frame of each kind, each with the settings
        // that were current when it was taken.
        camera->capture();
        ASSERT_TRUE(waitUntilIdle());
        auto *frame3D = qobject_cast<YarvoQt::Frame3D *>(application->frameView3D()->currentFrame());
        application->setCurrentFrameView(application->frameView2D());
        camera->capture();
        ASSERT_TRUE(waitUntilIdle());
        auto *frame2D = qobject_cast<YarvoQt::Frame2D *>(application->frameView2D()->currentFrame());
        ASSERT_NE(frame3D, nullptr);
        ASSERT_NE(frame2D, nullptr);
        // Adding an acquisition to both models makes them differ from the frames, so the later
        // comparisons show that the frames' settings replaced them.
        camera->settings3D().addAcquisition();
        camera->settings2D().addAcquisition();
        ASSERT_NE(camera->settings3D().toApiSettings(), frame3D->apiSettings());

        camera->setSettingsFromFrame(frame3D);
        // Applied only after the queued API tasks, never at once.
        EXPECT_EQ(application->currentFrameView(), application->frameView2D());
        ASSERT_TRUE(runUntil([&] { return application->currentFrameView() == application->frameView3D(); }));
        EXPECT_EQ(camera->settings3D().toApiSettings(), frame3D->apiSettings());

        camera->setSettingsFromFrame(frame2D);
        ASSERT_TRUE(runUntil([&] { return application->currentFrameView() == application->frameView2D(); }));
        EXPECT_EQ(camera->settings2D().toApiSettings(), frame2D->apiSettings());
        // The frame's acquisition list replaces the model's, so the acquisition added above is
        // gone and one remains.
        EXPECT_EQ(camera->settings2D().numAcquisitions(), 1);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(ConnectedCameraTest, SuggestedSettingsCaptureIn3DAndBecomeTheAssistantsSettings)
    {
        ASSERT_NE(camera, nullptr);
        auto *application = harness.application.get();
        // The test starts from the 2D view to show that suggested settings always capture in 3D
        // and switch to the 3D view.
        application->setCurrentFrameView(application->frameView2D());
        std::vector<int> statuses;
        QObject::connect(camera, &Camera::captureStatusChanged, [&] { statuses.push_back(camera->captureStatus()); });
        QSignalSpy frames3D{ application->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged };
        QSignalSpy frames2D{ application->frameView2D(), &YarvoQt::FrameViewBase::currentFrameChanged };

        camera->suggestSettingsAndCapture();
        // The status changes at once, before any queued work runs.
        EXPECT_TRUE(camera->findingSuggestedSettings());
        ASSERT_TRUE(waitUntilIdle());

        // The statuses are recorded through the whole run: finding settings first, then a single
        // capture, then Idle.
        EXPECT_EQ(statuses, (std::vector<int>{ Camera::FindingSuggestedSettings, Camera::Single, Camera::Idle }));
        EXPECT_EQ(frames3D.count(), 1);
        EXPECT_EQ(frames2D.count(), 0);
        EXPECT_EQ(application->currentFrameView(), application->frameView3D());
        auto *frame = qobject_cast<YarvoQt::Frame3D *>(application->frameView3D()->currentFrame());
        ASSERT_NE(frame, nullptr);
        // The model fills what the assistant leaves unset with the camera's defaults.
        EXPECT_EQ(frame->apiSettings().acquisitions(), camera->settings3D().toApiSettings().acquisitions());
        // The frame carries the box extents this test expects from the simulated assistant, -10 to
        // 100.
        EXPECT_EQ(frame->apiSettings().get<Yarvo::Settings::RegionOfInterest::Box::Extents>().value(),
                  (Yarvo::Range<double>{ -10., 100. }));
        EXPECT_EQ(camera->settings3D().currentSettingsSource(), YarvoQt::SettingsModelBase::SourceCaptureAssistant);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(ConnectedCameraTest, SuggestedSettingsOnADisconnectedCameraEndIdleWithOneError)
    {
        ASSERT_NE(camera, nullptr);
        // The camera is disconnected first, so finding suggested settings has no connection to
        // work with.
        camera->disconnect();
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Available; }));
        const Yarvo::Settings before = camera->settings3D().toApiSettings();

        camera->suggestSettingsAndCapture();
        ASSERT_TRUE(waitUntilIdle());
        ASSERT_TRUE(runUntil([this] { return !harness.errors.isEmpty(); }));
        // The extra 50 ms would let a second, late error appear before the count is checked.
        YarvoTest::runFor(50);
        EXPECT_EQ(harness.errors.size(), 1);
        // A failed suggestion leaves the 3D settings exactly as they were.
        EXPECT_EQ(camera->settings3D().toApiSettings(), before);
    }

    /// A camera that needs a firmware update, found but never connected, with quick update stages.
    class FirmwareUpdateTest : public testing::Test
    {
    protected:
        FirmwareUpdateTest()
        {
            // Each update stage lasts 2 ms, so a whole update finishes quickly. The destructor
            // puts the length back to 150 ms.
            YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 2 });
            harness.application->start();
            // The application is started but not connected, so the camera is only found. Its
            // status remains FirmwareUpdateRequired.
            runUntil([this] { return harness.camera(0) != nullptr; });
            camera = harness.camera(0);
        }

        ~FirmwareUpdateTest() override
        {
            // Clearing the scripted failure keeps a failure set by one test from reaching later
            // tests.
            YarvoSim::setFirmwareUpdateFailure("F1", std::nullopt);
            YarvoSim::setFirmwareUpdateStageDuration(std::chrono::milliseconds{ 150 });
        }

        ApplicationHarness harness{ { simCamera("F1", YarvoSim::Status::firmwareUpdateRequired) } };
        Camera *camera = nullptr;
    };

    TEST_F(FirmwareUpdateTest, ProgressArrivesInOrderAndTheCameraConnectsAfterwards)
    {
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(camera->cameraStatus(), Camera::FirmwareUpdateRequired);
        std::vector<std::pair<float, std::string>> progress;
        QObject::connect(camera, &Camera::firmwareUpdateProgress, [&](float percentage, const QString &stage) {
            progress.emplace_back(percentage, stage.toStdString());
        });
        std::vector<int> statuses;
        QObject::connect(camera, &Camera::cameraStatusChanged, [&] { statuses.push_back(camera->cameraStatus()); });

        camera->updateFirmware();
        // The status changes to FirmwareUpdateInProgress before updateFirmware() returns.
        EXPECT_EQ(camera->cameraStatus(), Camera::FirmwareUpdateInProgress);
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));

        // Six progress reports arrive in order, from the first stage to the last, each with a
        // higher percentage than the one before.
        ASSERT_EQ(progress.size(), 6U);
        EXPECT_EQ(progress.front(), (std::pair<float, std::string>{ 0.F, "Preparing update" }));
        EXPECT_EQ(progress.back(), (std::pair<float, std::string>{ 100.F, "Update complete" }));
        for(size_t i = 1; i < progress.size(); ++i)
        {
            EXPECT_LT(progress[i - 1].first, progress[i].first);
        }
        ASSERT_GE(statuses.size(), 3U);
        EXPECT_EQ(statuses.front(), Camera::FirmwareUpdateInProgress);
        // After the update the camera connects, so Connecting comes just before the final status.
        EXPECT_EQ(statuses.at(statuses.size() - 2), Camera::Connecting);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(FirmwareUpdateTest, AFailedUpdateReportsOnceAndPutsTheStatusBack)
    {
        ASSERT_NE(camera, nullptr);
        // The simulator is made to fail the update partway through. The test then checks the
        // single error and that the status goes back.
        YarvoSim::setFirmwareUpdateFailure("F1", 40.);
        QSignalSpy progress{ camera, &Camera::firmwareUpdateProgress };

        camera->updateFirmware();
        ASSERT_TRUE(runUntil([this] { return !harness.errors.isEmpty(); }));
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() != Camera::FirmwareUpdateInProgress; }));
        YarvoTest::runFor(50);

        // Only two progress reports arrive before the failure ends the update.
        EXPECT_EQ(progress.count(), 2);
        EXPECT_EQ(harness.errors.size(), 1);
        EXPECT_NE(harness.errors.front().indexOf("did not accept the firmware"), -1) << harness.errors.front().toStdString();
        EXPECT_NE(camera->cameraStatus(), Camera::Connected);
        EXPECT_NE(camera->cameraStatus(), Camera::Connecting);
    }
} // namespace
