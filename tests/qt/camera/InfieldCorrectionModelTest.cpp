/*
 * Tests the infield correction wizard model on a started application with one simulated camera,
 * A1, plus the function that turns board detections into the figures the wizard shows. The fixture
 * connects the camera, fetches the model from it and waits for Idle; captureBoard runs one capture
 * and asserts the state it ends in. The tests follow the model's state machine through capture,
 * save and correction reset, with its busy flag, capture count, result object and correction time
 * stamp. They check that failures reach the harness's error list and that operations still in
 * flight when the wizard is reset report nothing back to it. The simulator is scripted per test
 * through board settings, failures, delays and stored corrections, and those settings are undone
 * afterwards.
 */
#include "tests/qt/application/ApplicationHarness.h"

#include "qt/camera/Camera.h"
#include "qt/camera/InfieldCorrectionFigures.h"
#include "qt/camera/InfieldCorrectionModel.h"

#include "sdk/common/Timestamps.h"

#include <YarvoSim/Calibration.h>

#include <Yarvo/Experimental/Calibration.h>
#include <Yarvo/Settings.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using YarvoQt::Camera;
using YarvoQt::InfieldCorrectionModel;
using YarvoQt::InfieldCorrectionModelResult;
using YarvoTest::ApplicationHarness;
using YarvoTest::runUntil;
using YarvoTest::simCamera;
namespace Calibration = Yarvo::Experimental::Calibration;

namespace
{
    // The exact text the wizard is expected to show when no board is found; it is compared whole.
    const char *const notFoundText = "No calibration board was found in the point cloud. Place the whole board in front "
                                     "of the camera, inside the region of interest.";

    /// Board settings whose depth range leaves the board out.
    Yarvo::Settings boardOutOfDepthRange()
    {
        Yarvo::Settings settings;
        settings.acquisitions().emplaceBack(Yarvo::Settings::Acquisition{});
        // The board sits about a metre from the camera, so a depth range of 1200 to 1500 mm cuts
        // it out and detection finds nothing.
        settings.set(Yarvo::Settings::RegionOfInterest::Depth::Enabled{ true })
            .set(Yarvo::Settings::RegionOfInterest::Depth::Range{ Yarvo::Range<double>{ 1200., 1500. } });
        return settings;
    }

    /// The primary camera of a one-camera world and its wizard; connecting is up to the test.
    class InfieldCorrectionModelTest : public testing::Test
    {
    protected:
        ~InfieldCorrectionModelTest() override
        {
            // Clears the calibration scripting this test gave the simulator, such as board
            // settings, calibration failures and stored corrections, so it does not leak into the
            // next test.
            YarvoSim::clearCalibration();
        }

        void connectCamera()
        {
            harness.startAndConnect();
            camera = harness.application->primaryCamera();
            ASSERT_NE(camera, nullptr);
            ASSERT_EQ(camera->cameraStatus(), Camera::Connected);
            model = qobject_cast<InfieldCorrectionModel *>(camera->infieldCalibrationModel());
            ASSERT_NE(model, nullptr);
            // The model settles into Idle only after the connection, so tests wait for it before
            // starting an operation.
            ASSERT_TRUE(runUntil([this] { return model->state() == InfieldCorrectionModel::Idle; }));
        }

        /// Waits until the model has left its busy state and the camera is idle again.
        bool waitUntilDone()
        {
            // Both are needed, since the camera can still be capturing after the wizard is free
            // again, as the reset-in-flight test shows.
            return runUntil([this] { return !model->isBusy() && !camera->capturing(); });
        }

        void captureBoard(InfieldCorrectionModel::State expected = InfieldCorrectionModel::CaptureSuccess)
        {
            model->captureAndCalculateCorrection();
            ASSERT_TRUE(waitUntilDone());
            // The error message is streamed so that a wrong state shows the reason.
            ASSERT_EQ(model->state(), expected) << model->errorMessage().toStdString();
        }

        const InfieldCorrectionModelResult *result() const
        {
            // Null when the model holds no result, as after a reset or before any usable capture.
            return qobject_cast<InfieldCorrectionModelResult *>(model->correctionResult());
        }

        ApplicationHarness harness{ { simCamera("A1") } };
        Camera *camera = nullptr;
        InfieldCorrectionModel *model = nullptr;
    };

    TEST_F(InfieldCorrectionModelTest, FirstUsableCaptureGivesOneTruenessAndItsFiguresBeforeTheBoardFrame)
    {
        connectCamera();
        std::vector<std::string> events;
        // Connected without a context object, so the lambdas run directly and events records the
        // true order in which the two signals were sent.
        QObject::connect(model, &InfieldCorrectionModel::correctionResultChanged, [&] { events.push_back("result"); });
        QObject::connect(harness.application->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged, [&] {
            events.push_back("frame");
        });
        QSignalSpy busyChanges{ model, &InfieldCorrectionModel::isBusyChanged };
        QSignalSpy countChanges{ model, &InfieldCorrectionModel::captureCountChanged };

        model->captureAndCalculateCorrection();
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Capturing);
        EXPECT_TRUE(model->isBusy());
        // The wizard's capture uses a single capture on the camera.
        EXPECT_EQ(camera->captureStatus(), Camera::Single);
        ASSERT_TRUE(waitUntilDone());

        EXPECT_EQ(model->state(), InfieldCorrectionModel::CaptureSuccess);
        EXPECT_EQ(model->errorMessage(), QString{});
        EXPECT_EQ(model->captureCount(), 1);
        EXPECT_EQ(countChanges.count(), 1);
        // Two changes: busy when the capture starts and not busy when it ends.
        EXPECT_EQ(busyChanges.count(), 2);
        EXPECT_EQ(events, (std::vector<std::string>{ "result", "frame" }));
        ASSERT_NE(result(), nullptr);
        ASSERT_EQ(result()->captureTruenessErrors().size(), 1);
        const double trueness = result()->captureTruenessErrors().front();
        EXPECT_GT(trueness, 0.);
        EXPECT_LT(trueness, 1.);
        // With one capture, the average and the maximum are both that capture's trueness, stored
        // as float.
        EXPECT_EQ(result()->averageTruenessError(), static_cast<float>(trueness));
        EXPECT_EQ(result()->maximumTruenessError(), static_cast<float>(trueness));
        EXPECT_GT(result()->expectedDimensionAccuracyError(), 0.F);
        // Whole millimetres around the board, about a metre away.
        EXPECT_LT(result()->expectedWorkspaceZMin(), 1000.F);
        EXPECT_GT(result()->expectedWorkspaceZMax(), 1000.F);
        // Equal to its own rounding, so the minimum is shown in whole millimetres.
        EXPECT_EQ(result()->expectedWorkspaceZMin(), std::round(result()->expectedWorkspaceZMin()));
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();

        // Back to the start: not busy before or after, so no busy change.
        model->resetWizard();
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->correctionResult(), nullptr);
        EXPECT_EQ(busyChanges.count(), 2);
    }

    TEST_F(InfieldCorrectionModelTest, AnUnusableCaptureKeepsTheEarlierCapturesAndShowsTheSdkDescription)
    {
        connectCamera();
        captureBoard();
        captureBoard();
        const QList<double> truenesses = result()->captureTruenessErrors();
        ASSERT_EQ(truenesses.size(), 2);

        // Moves the board out of the region of interest for the third capture only.
        YarvoSim::setCalibrationBoardSettings("A1", boardOutOfDepthRange());
        captureBoard(InfieldCorrectionModel::CaptureFail);
        EXPECT_EQ(model->errorMessage(), QString{ notFoundText });
        // The unusable capture is not counted, and the earlier result and its truenesses stay.
        EXPECT_EQ(model->captureCount(), 2);
        ASSERT_NE(result(), nullptr);
        EXPECT_EQ(result()->captureTruenessErrors(), truenesses);
        // The board frame is shown all the same, and an unusable board is no error.
        EXPECT_NE(harness.application->frameView3D()->currentFrame(), nullptr);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();

        // The next usable capture is the third.
        YarvoSim::setCalibrationBoardSettings("A1", std::nullopt);
        captureBoard();
        EXPECT_EQ(model->captureCount(), 3);
        // The first two truenesses are kept unchanged in front of the new one.
        EXPECT_EQ(result()->captureTruenessErrors().mid(0, 2), truenesses);
    }

    TEST_F(InfieldCorrectionModelTest, AFailedBoardCaptureEndsTheCaptureAndReachesTheUser)
    {
        connectCamera();
        captureBoard();
        // Makes the 3D capture itself fail, which unlike an unusable board is a real error.
        YarvoSim::setFailures("A1", YarvoSim::failCapture3D);
        model->captureAndCalculateCorrection();
        // The error can reach the harness after the model is already free, so the wait includes
        // it.
        ASSERT_TRUE(runUntil([this] { return !model->isBusy() && !camera->capturing() && !harness.errors.isEmpty(); }));
        EXPECT_EQ(model->state(), InfieldCorrectionModel::CaptureFail);
        EXPECT_EQ(model->errorMessage(), QString{ "Failed to capture." });
        EXPECT_EQ(model->captureCount(), 1);
        EXPECT_NE(result(), nullptr);
        EXPECT_EQ(harness.errors.size(), 1);
        // A failed capture leaves the camera connected and the earlier capture counted.
        EXPECT_EQ(camera->cameraStatus(), Camera::Connected);
    }

    TEST_F(InfieldCorrectionModelTest, SavingWritesTheCorrectionAndKeepsTheCaptures)
    {
        connectCamera();
        EXPECT_EQ(model->lastCorrectionTimeStamp(), QString{});
        captureBoard();
        QSignalSpy stampChanges{ model, &InfieldCorrectionModel::lastCorrectionTimeStampChanged };

        model->saveCorrectionToCamera();
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Saving);
        EXPECT_TRUE(model->isBusy());
        ASSERT_TRUE(waitUntilDone());
        EXPECT_EQ(model->state(), InfieldCorrectionModel::SaveSuccess);
        EXPECT_EQ(stampChanges.count(), 1);
        // A local date and time to the second, followed by one more token without spaces.
        EXPECT_TRUE(QRegularExpression{ R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \S+$)" }
                        .match(model->lastCorrectionTimeStamp())
                        .hasMatch())
            << model->lastCorrectionTimeStamp().toStdString();
        EXPECT_EQ(model->captureCount(), 1);
        EXPECT_NE(result(), nullptr);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(InfieldCorrectionModelTest, SaveAndResetFailuresShowTheirTextAndReachTheUser)
    {
        // A correction is already on the camera, so there is a time stamp that a failed reset must
        // leave alone.
        YarvoSim::setCameraCorrection("A1", std::chrono::system_clock::now());
        connectCamera();
        const QString timeStamp = model->lastCorrectionTimeStamp();
        ASSERT_FALSE(timeStamp.isEmpty());
        captureBoard();
        // Both failure flags are set together with a bitwise or, so the save and the reset below
        // both fail.
        YarvoSim::setCalibrationFailures("A1", YarvoSim::failWriteCorrection | YarvoSim::failResetCorrection);

        model->saveCorrectionToCamera();
        ASSERT_TRUE(waitUntilDone());
        EXPECT_EQ(model->state(), InfieldCorrectionModel::SaveFail);
        EXPECT_EQ(model->errorMessage(), QString{ "Failed to save the correction to the camera." });
        EXPECT_EQ(model->captureCount(), 1);
        // The error reaches the user separately from the state change, so the test waits for it.
        ASSERT_TRUE(runUntil([this] { return harness.errors.size() == 1; }));

        // The captures go at once, before the camera answers, and stay gone after a failure.
        model->resetCameraCorrection();
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Resetting);
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->correctionResult(), nullptr);
        ASSERT_TRUE(waitUntilDone());
        EXPECT_EQ(model->state(), InfieldCorrectionModel::ResetFail);
        EXPECT_EQ(model->errorMessage(), QString{ "Failed to reset the camera correction." });
        EXPECT_EQ(model->captureCount(), 0);
        ASSERT_TRUE(runUntil([this] { return harness.errors.size() == 2; }));
        // The reset failed, so the camera still holds the earlier correction and its stamp.
        EXPECT_EQ(model->lastCorrectionTimeStamp(), timeStamp);
    }

    TEST_F(InfieldCorrectionModelTest, ResettingRemovesTheCameraCorrection)
    {
        connectCamera();
        captureBoard();
        model->saveCorrectionToCamera();
        ASSERT_TRUE(waitUntilDone());
        ASSERT_FALSE(model->lastCorrectionTimeStamp().isEmpty());

        model->resetCameraCorrection();
        EXPECT_EQ(model->captureCount(), 0);
        ASSERT_TRUE(waitUntilDone());
        // A successful reset clears the stamp and leaves no error message.
        EXPECT_EQ(model->state(), InfieldCorrectionModel::ResetSuccess);
        EXPECT_EQ(model->errorMessage(), QString{});
        EXPECT_EQ(model->lastCorrectionTimeStamp(), QString{});
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    TEST_F(InfieldCorrectionModelTest, SavingWithoutAResultFailsWithoutStayingBusy)
    {
        connectCamera();
        QSignalSpy busyChanges{ model, &InfieldCorrectionModel::isBusyChanged };
        // With no result there is nothing to save: the model fails at once, yet still goes busy
        // and back, hence two busy changes.
        model->saveCorrectionToCamera();
        EXPECT_EQ(model->state(), InfieldCorrectionModel::SaveFail);
        EXPECT_EQ(model->errorMessage(), QString{ "Failed to save the correction to the camera." });
        EXPECT_FALSE(model->isBusy());
        EXPECT_EQ(busyChanges.count(), 2);
    }

    TEST_F(InfieldCorrectionModelTest, ConnectingResetsTheWizardAndReadsTheCorrectionTimeStamp)
    {
        // Thirty hours ago, truncated to whole seconds below, because the stamp is shown to the
        // second.
        const auto writtenAt = std::chrono::system_clock::now() - std::chrono::hours{ 30 };
        YarvoSim::setCameraCorrection("A1", writtenAt);
        connectCamera();
        const auto expected = QString::fromStdString(
            Yarvo::Detail::formatLocalTimestamp(std::chrono::time_point_cast<std::chrono::seconds>(writtenAt)));
        EXPECT_EQ(model->lastCorrectionTimeStamp(), expected);
        captureBoard();

        // Removing the stored correction before reconnecting proves that the stamp is read again
        // on connect.
        YarvoSim::setCameraCorrection("A1", std::nullopt);
        camera->disconnect();
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Available; }));
        // Disconnecting alone keeps the capture; only the new connection resets the wizard.
        EXPECT_EQ(model->captureCount(), 1);
        camera->connect();
        ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->correctionResult(), nullptr);
        EXPECT_EQ(model->lastCorrectionTimeStamp(), QString{});
    }

    TEST_F(InfieldCorrectionModelTest, ABoardCaptureInFlightBringsNothingBackAfterTheWizardWasReset)
    {
        connectCamera();
        captureBoard();
        // The 300 ms delay keeps the capture running long enough that the reset lands while it is
        // in flight.
        YarvoSim::setDelays("A1", std::chrono::milliseconds{ 0 }, std::chrono::milliseconds{ 300 });
        QSignalSpy frames{ harness.application->frameView3D(), &YarvoQt::FrameViewBase::currentFrameChanged };

        model->captureAndCalculateCorrection();
        model->resetWizard();
        // The camera's own capture goes on; the wizard is free again and holds nothing.
        EXPECT_TRUE(camera->capturing());
        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        EXPECT_FALSE(model->isBusy());
        // Spies made after the reset count only what the capture in flight brings back.
        QSignalSpy stateChanges{ model, &InfieldCorrectionModel::stateChanged };
        QSignalSpy countChanges{ model, &InfieldCorrectionModel::captureCountChanged };
        QSignalSpy resultChanges{ model, &InfieldCorrectionModel::correctionResultChanged };
        ASSERT_TRUE(runUntil([this] { return !camera->capturing(); }));

        EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->correctionResult(), nullptr);
        EXPECT_EQ(stateChanges.count(), 0);
        EXPECT_EQ(countChanges.count(), 0);
        EXPECT_EQ(resultChanges.count(), 0);
        // The board frame is the camera's capture and still reaches the 3D view.
        EXPECT_EQ(frames.count(), 1);

        // The next capture starts from nothing.
        YarvoSim::setDelays("A1", std::chrono::milliseconds{ 0 }, std::chrono::milliseconds{ 0 });
        captureBoard();
        EXPECT_EQ(model->captureCount(), 1);
        EXPECT_TRUE(harness.errors.isEmpty()) << harness.errors.join('\n').toStdString();
    }

    /// What a wizard operation leaves behind when the wizard is reset while it is in flight.
    TEST_F(InfieldCorrectionModelTest, NoOperationStartedBeforeAResetReportsToTheWizardAfterIt)
    {
        // What each case expects to happen to the correction time stamp.
        enum class Stamp
        {
            unchanged,
            written,
            removed
        };
        struct Case
        {
            const char *name;
            std::function<void()> prepare;
            std::function<void(InfieldCorrectionModel &)> start;
            Stamp stamp;
            // How many errors the case should put into the harness's list.
            int errors;
        };
        const auto capture = [](InfieldCorrectionModel &m) { m.captureAndCalculateCorrection(); };
        const auto save = [](InfieldCorrectionModel &m) { m.saveCorrectionToCamera(); };
        const auto resetCorrection = [](InfieldCorrectionModel &m) { m.resetCameraCorrection(); };
        const auto noScript = [] {};
        // Each operation runs once as it succeeds and once as it fails; the unusable capture fails
        // without any error.
        const Case cases[] = {
            { "usable capture", noScript, capture, Stamp::unchanged, 0 },
            { "unusable capture",
              [] { YarvoSim::setCalibrationBoardSettings("A1", boardOutOfDepthRange()); },
              capture,
              Stamp::unchanged,
              0 },
            { "failed capture",
              [] { YarvoSim::setFailures("A1", YarvoSim::failCapture3D); },
              capture,
              Stamp::unchanged,
              1 },
            { "save", noScript, save, Stamp::written, 0 },
            { "failed save",
              [] { YarvoSim::setCalibrationFailures("A1", YarvoSim::failWriteCorrection); },
              save,
              Stamp::unchanged,
              1 },
            { "correction reset", noScript, resetCorrection, Stamp::removed, 0 },
            { "failed correction reset",
              [] { YarvoSim::setCalibrationFailures("A1", YarvoSim::failResetCorrection); },
              resetCorrection,
              Stamp::unchanged,
              1 },
        };
        // Connects once; each case below reconnects to start from a fresh wizard.
        connectCamera();
        for(const Case &c : cases)
        {
            SCOPED_TRACE(c.name);
            // A correction on the camera and a capture in the wizard, so that every stamp can change.
            YarvoSim::setCameraCorrection("A1", std::chrono::system_clock::now() - std::chrono::hours{ 30 });
            camera->disconnect();
            ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Available; }));
            camera->connect();
            ASSERT_TRUE(runUntil([this] { return camera->cameraStatus() == Camera::Connected; }));
            const QString stampBefore = model->lastCorrectionTimeStamp();
            ASSERT_FALSE(stampBefore.isEmpty());
            captureBoard();
            // Drops errors left by earlier cases so each case counts only its own.
            harness.errors.clear();

            c.prepare();
            c.start(*model);
            model->resetWizard();
            // Everything the operation posts comes before the continuation of a task queued after it.
            bool drained = false;
            // drained turns true only after the API thread reaches this task and the owner thread
            // runs the continuation it posts back.
            camera->runInApiThread([this, &drained](Yarvo::Camera &) {
                camera->runInOwnerThread([&drained] { drained = true; });
            });
            ASSERT_TRUE(runUntil([this, &drained] { return drained && !camera->capturing(); }));

            EXPECT_EQ(model->state(), InfieldCorrectionModel::Idle);
            EXPECT_EQ(model->errorMessage(), QString{});
            EXPECT_EQ(model->captureCount(), 0);
            EXPECT_EQ(model->correctionResult(), nullptr);
            // The time stamp tells what the camera holds, whatever became of the wizard.
            switch(c.stamp)
            {
                case Stamp::unchanged:
                    EXPECT_EQ(model->lastCorrectionTimeStamp(), stampBefore);
                    break;
                case Stamp::written:
                    EXPECT_NE(model->lastCorrectionTimeStamp(), stampBefore);
                    EXPECT_FALSE(model->lastCorrectionTimeStamp().isEmpty());
                    break;
                case Stamp::removed:
                    EXPECT_EQ(model->lastCorrectionTimeStamp(), QString{});
                    break;
            }
            // A failure still reaches the user.
            EXPECT_EQ(harness.errors.size(), c.errors) << harness.errors.join('\n').toStdString();

            // Undoes every kind of scripting a case may have done, so the next case starts clean.
            YarvoSim::setCalibrationBoardSettings("A1", std::nullopt);
            YarvoSim::setFailures("A1", 0);
            YarvoSim::setCalibrationFailures("A1", 0);
        }
    }

    TEST_F(InfieldCorrectionModelTest, ABoardCaptureInFlightDoesNotBringBackTheCapturesACorrectionResetDropped)
    {
        connectCamera();
        captureBoard();
        model->captureAndCalculateCorrection();
        // The correction reset drops the captures at once, while the board capture is still
        // running.
        model->resetCameraCorrection();
        ASSERT_TRUE(waitUntilDone());
        EXPECT_EQ(model->state(), InfieldCorrectionModel::ResetSuccess);
        // The capture that ends after the reset must not put a capture back.
        EXPECT_EQ(model->captureCount(), 0);
        EXPECT_EQ(model->correctionResult(), nullptr);
    }

    /// Board inputs as detection would give them, with the measured scale error as trueness.
    Calibration::InfieldCorrectionInput boardInput(double scaleError, float z = 1000.F)
    {
        // A detected board for serial F1 at depth z, with scaleError as the measured trueness.
        return Calibration::InfieldCorrectionInput{ Calibration::DetectionResult{
            Calibration::DetectionResult::Status::detected, "F1", { 0.F, 0.F, z }, scaleError, 50. } };
    }

    TEST(InfieldCorrectionFigures, TruenessesAverageAndMaximumInPercent)
    {
        const auto figures = YarvoQt::computeInfieldCorrectionFigures(
            { boardInput(0.0125), boardInput(-0.025), boardInput(0.025) });
        // Each trueness is the absolute scale error in percent: 0.0125 gives 1.25, and -0.025
        // gives 2.5, since its sign is dropped.
        EXPECT_EQ(figures.captureTruenessErrors, (QList<double>{ 1.25, 2.5, 2.5 }));
        // The average is (1.25 + 2.5 + 2.5) / 3, about 2.0833, computed in float.
        EXPECT_EQ(figures.averageTruenessError, (1.25F + 2.5F + 2.5F) / 3.F);
        EXPECT_NEAR(figures.averageTruenessError, 2.0833F, 1e-4F);
        EXPECT_EQ(figures.maximumTruenessError, 2.5F);
        EXPECT_EQ(figures.correction.serialNumber(), "F1");
    }

    TEST(InfieldCorrectionFigures, WorkspaceDepthsRoundHalvesAwayFromZero)
    {
        struct Case
        {
            double zMin;
            double zMax;
            float shownMin;
            float shownMax;
        };
        // Each bound is rounded on its own, even when zMin is above zMax: 299.5 gives 300 and -0.5
        // gives -1, 849.4 gives 849 and 1150.6 gives 1151, -2.5 gives -3 and 0.49 gives 0.
        const Case cases[] = { { 299.5, -0.5, 300.F, -1.F }, { 849.4, 1150.6, 849.F, 1151.F }, { -2.5, 0.49, -3.F, 0.F } };
        for(const Case &c : cases)
        {
            SCOPED_TRACE(c.zMin);
            YarvoSim::setInfieldFigures("F1", { 0.0012, c.zMin, c.zMax, std::nullopt });
            const auto figures = YarvoQt::computeInfieldCorrectionFigures({ boardInput(0.004) });
            EXPECT_EQ(figures.expectedWorkspaceZMin, c.shownMin);
            EXPECT_EQ(figures.expectedWorkspaceZMax, c.shownMax);
            // A dimension accuracy of 0.0012 is shown in percent, giving 0.12.
            EXPECT_FLOAT_EQ(figures.expectedDimensionAccuracyError, 0.12F);
        }
        // A plain TEST has no fixture destructor, so the scripted figures are cleared here.
        YarvoSim::clearCalibration();
    }
} // namespace
