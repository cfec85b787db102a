/*
 * Covers the experimental infield calibration flow on one simulated camera, CAL-1: capture the
 * board, detect feature points, wrap them in an input, then compute, verify, write and reset a
 * correction. The fixture connects the camera on construction and clears the simulator's
 * calibration scripting on destruction, so scripting set by one test is removed before the next.
 * Simulator calls script board capture settings, exact result figures and failing camera
 * operations. The tests compare the resulting status texts and error messages word for word.
 */
#include <Yarvo/Experimental/Calibration.h>
#include <YarvoSim/Calibration.h>

#include "tests/sdk/core/support/OneCameraWorld.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
    namespace Calibration = Yarvo::Experimental::Calibration;
    using S = Yarvo::Settings;
    using Status = Calibration::DetectionResult::Status;

    class InfieldCorrection : public YarvoTest::OneCameraWorld
    {
    protected:
        InfieldCorrection()
            : camera{ useCamera(YarvoTest::smallCamera("yarvoBeta", "CAL-1")) }
        {
            camera.connect();
        }

        ~InfieldCorrection() override
        {
            YarvoSim::clearCalibration();
        }

        Calibration::InfieldCorrectionInput captureInput()
        {
            // Captures with whatever board settings are currently scripted, then detects; whether
            // the result is usable shows through the input's bool conversion and status.
            return Calibration::InfieldCorrectionInput{ Calibration::detectFeaturePoints(
                Calibration::captureCalibrationBoard(camera)) };
        }

        template<typename Function>
        static std::string thrownText(Function &&function)
        {
            try
            {
                function();
            }
            catch(const std::exception &e)
            {
                return e.what();
            }
            return "nothing thrown";
        }

        Yarvo::Camera camera;
    };

    S depthLimited(double min, double max)
    {
        S settings;
        // One default acquisition, with the depth region of interest enabled and limited to [min,
        // max].
        settings.acquisitions().emplaceBack(S::Acquisition{});
        settings.set(S::RegionOfInterest::Depth::Enabled{ true })
            .set(S::RegionOfInterest::Depth::Range{ Yarvo::Range<double>{ min, max } });
        return settings;
    }

    S weaklyExposed()
    {
        S settings;
        S::Acquisition acquisition;
        // Low brightness and a short exposure, with noise removal off, give the weak board signal
        // that the signalTooLow case expects.
        acquisition.set(S::Acquisition::Brightness{ 0.1 }).set(S::Acquisition::ExposureTime{ std::chrono::microseconds{ 1677 } });
        settings.acquisitions().emplaceBack(acquisition);
        settings.set(S::Processing::Filters::Noise::Removal::Enabled{ false });
        return settings;
    }
} // namespace

TEST_F(InfieldCorrection, DetectsTheBoardAndGivesPlausibleAccuracyAndTrueness)
{
    const auto first = captureInput();
    // ASSERT stops the test here, since the figures below need a usable input.
    ASSERT_TRUE(first);
    EXPECT_EQ(first.statusDescription(), "The calibration board was detected and the capture can be used.");
    const float boardZ = first.detectionResult().centroid().z;
    // The board centroid must sit between 900 and 1100 on z; the region-of-interest cases in the
    // next test are chosen around this band.
    EXPECT_GT(boardZ, 900.F);
    EXPECT_LT(boardZ, 1100.F);

    const auto one = Calibration::computeCameraCorrection({ first }).accuracyEstimate();
    EXPECT_GT(one.dimensionAccuracy(), 0.);
    EXPECT_LT(one.dimensionAccuracy(), 0.01);
    // The estimate's z span must contain the board's depth.
    EXPECT_LT(one.zMin(), boardZ);
    EXPECT_GT(one.zMax(), boardZ);
    const auto two = Calibration::computeCameraCorrection({ first, captureInput() }).accuracyEstimate();
    // Two inputs must give a smaller dimension accuracy figure than one.
    EXPECT_LT(two.dimensionAccuracy(), one.dimensionAccuracy());

    const double trueness = Calibration::verifyCamera(first).localDimensionTrueness();
    EXPECT_GT(trueness, 0.);
    EXPECT_LT(trueness, 0.01);
}

TEST_F(InfieldCorrection, ABoardOutsideTheRegionOfInterestOrInWeakLightIsUnusable)
{
    struct Case
    {
        S settings;
        Status status;
        const char *description;
    };
    // With the board between 900 and 1100 on z, a depth range of 1200 to 1500 excludes it entirely
    // and gives notFound, while 300 to 1034 cuts through it and gives notInsideRegionOfInterest.
    const Case cases[] = {
        { depthLimited(1200., 1500.), Status::notFound,
          "No calibration board was found in the point cloud. Place the whole board in front of the camera, inside "
          "the region of interest." },
        { depthLimited(300., 1034.), Status::notInsideRegionOfInterest,
          "The calibration board is not fully inside the region of interest. Move the board or the camera so that "
          "all of the board is visible." },
        { weaklyExposed(), Status::signalTooLow,
          "The signal-to-noise ratio on the calibration board is too low. Make sure that the board is well lit and "
          "not in shadow." },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.description);
        YarvoSim::setCalibrationBoardSettings("CAL-1", c.settings);
        const auto input = captureInput();
        EXPECT_FALSE(input);
        EXPECT_EQ(input.detectionResult().status(), c.status);
        EXPECT_EQ(input.statusDescription(), c.description);
        // computeCameraCorrection repeats the same description after a fixed prefix, while
        // verifyCamera signals the same unusable input as std::invalid_argument.
        EXPECT_EQ(thrownText([&] { Calibration::computeCameraCorrection({ input }); }),
                  std::string{ "An infield correction input is not usable: " } + c.description);
        EXPECT_THROW(Calibration::verifyCamera(input), std::invalid_argument);
    }
    // Removing the scripted board settings must make captures usable again.
    YarvoSim::setCalibrationBoardSettings("CAL-1", std::nullopt);
    EXPECT_TRUE(captureInput());
}

TEST_F(InfieldCorrection, ScriptedFiguresReplaceTheComputedOnes)
{
    // The four figures come back as accuracy, zMin, zMax and trueness with exact equality, so a
    // zMin above zMax shows that they are returned without any consistency check.
    YarvoSim::setInfieldFigures("CAL-1", { 0.0012, 299.5, -0.5, 0.025 });
    const auto input = captureInput();
    const auto estimate = Calibration::computeCameraCorrection({ input }).accuracyEstimate();
    EXPECT_EQ(estimate.dimensionAccuracy(), 0.0012);
    EXPECT_EQ(estimate.zMin(), 299.5);
    EXPECT_EQ(estimate.zMax(), -0.5);
    EXPECT_EQ(Calibration::verifyCamera(input).localDimensionTrueness(), 0.025);
    // An empty list of inputs is refused with its own message.
    EXPECT_EQ(thrownText([] { Calibration::computeCameraCorrection({}); }),
              "A camera correction needs at least one infield correction input");
}

TEST_F(InfieldCorrection, WriteAndResetChangeWhatTheCameraHolds)
{
    EXPECT_FALSE(Calibration::hasCameraCorrection(camera));
    // Before any write there is no timestamp to read, and the message names the camera's serial.
    EXPECT_EQ(thrownText([&] { Calibration::cameraCorrectionTimestamp(camera); }),
              "Failed to read the correction time of camera CAL-1: the camera holds no correction");
    const auto input = captureInput();
    const double before = Calibration::verifyCamera(input).localDimensionTrueness();

    // Taken before the write, so the stored timestamp must fall between this moment and the moment
    // of reading, both on system_clock.
    const auto start = std::chrono::system_clock::now();
    Calibration::writeCameraCorrection(camera, Calibration::computeCameraCorrection({ input }));
    EXPECT_TRUE(Calibration::hasCameraCorrection(camera));
    const auto writtenAt = Calibration::cameraCorrectionTimestamp(camera);
    EXPECT_GE(writtenAt, start);
    EXPECT_LE(writtenAt, std::chrono::system_clock::now());
    // A fresh verification after the write must show a smaller trueness figure than the one taken
    // before it.
    EXPECT_LT(Calibration::verifyCamera(captureInput()).localDimensionTrueness(), before);

    Calibration::resetCameraCorrection(camera);
    EXPECT_FALSE(Calibration::hasCameraCorrection(camera));
}

TEST_F(InfieldCorrection, RefusesDisconnectedCamerasForeignCorrectionsAndScriptedFailures)
{
    const auto correction = Calibration::computeCameraCorrection({ captureInput() });
    // Both flags are combined with |, so write and reset both fail from here on.
    YarvoSim::setCalibrationFailures("CAL-1", YarvoSim::failWriteCorrection | YarvoSim::failResetCorrection);
    EXPECT_EQ(thrownText([&] { Calibration::writeCameraCorrection(camera, correction); }),
              "Failed to write the correction to camera CAL-1: the camera did not respond");
    EXPECT_EQ(thrownText([&] { Calibration::resetCameraCorrection(camera); }),
              "Failed to reset the correction of camera CAL-1: the camera did not respond");
    // The failed write must leave the camera without a correction.
    EXPECT_FALSE(Calibration::hasCameraCorrection(camera));

    // A correction whose serial differs from the camera's must be refused, even with figures taken
    // from a real computation.
    const Calibration::CameraCorrection foreign{ "OTHER-9", correction.accuracyEstimate() };
    EXPECT_EQ(thrownText([&] { Calibration::writeCameraCorrection(camera, foreign); }),
              "Failed to write the correction to camera CAL-1: the correction was computed for camera OTHER-9");

    camera.disconnect();
    // Once the camera is disconnected, even a read query throws instead of reporting false.
    EXPECT_EQ(thrownText([&] { Calibration::hasCameraCorrection(camera); }),
              "Failed to read the correction of camera CAL-1: the camera is not connected");
    EXPECT_THROW(Calibration::captureCalibrationBoard(camera), std::exception);
}
