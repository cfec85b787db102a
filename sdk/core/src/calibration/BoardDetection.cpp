/*
 * Simulates capturing and detecting an infield calibration board. Capturing uses settings a test
 * scripted for the camera's serial number, or else one default acquisition with noise removal off.
 * Detection moves each valid point into world coordinates with the scene's camera pose and keeps
 * points near the board's top face whose normal points up. It then judges the board by point
 * count, world extent and mean SNR. The result carries the centroid in camera coordinates and a
 * scale error that depends on whether a correction is stored for the serial number.
 */
#include <Yarvo/Experimental/Calibration.h>
#include <Yarvo/Settings.h>

#include "sdk/core/sim/Scene.h"
#include "sdk/core/src/calibration/CalibrationState.h"
#include "sdk/datamodel/CameraInfo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Yarvo::Experimental::Calibration
{
    namespace
    {
        using Sim::Vec3;

        // The calibration board: 9 x 7 squares of 25 mm in a 20 mm margin, 6 mm thick.
        constexpr double boardWidth = 9 * 25. + 2 * 20.;
        // 7 * 25 + 40 = 215 mm; the width above is 9 * 25 + 40 = 265 mm.
        constexpr double boardDepth = 7 * 25. + 2 * 20.;
        constexpr double boardThickness = 6.;

        // Fewer board points than this gives notFound.
        constexpr std::size_t minimumBoardPoints = 12;
        /// Below this share of the board's size in either direction, part of it is cut away.
        constexpr double minimumVisibleShare = 0.75;
        // Compared with the mean SNR over the board points.
        constexpr double minimumSignalToNoise = 10.;

        /// The scale error of an uncorrected camera, fixed per camera; a corrected one keeps a residual.
        double scaleErrorOf(const std::string &serialNumber)
        {
            // A stored correction leaves only a small fixed residual.
            if(Detail::Calibration::storedCorrection(serialNumber))
            {
                return 0.0006;
            }
            // The hash modulo 5 picks 0 to 4, so the error is 0.004 to 0.008; a remainder of 3
            // gives 0.007. std::hash is only required to give the same value within one run of the
            // program.
            return 0.004 + 0.001 * static_cast<double>(std::hash<std::string>{}(serialNumber) % 5);
        }

        // The fallback when no board settings are scripted: one default acquisition with noise
        // removal off.
        Settings defaultBoardSettings()
        {
            Settings settings;
            settings.acquisitions().emplaceBack(Settings::Acquisition{});
            settings.set(Settings::Processing::Filters::Noise::Removal::Enabled{ false });
            return settings;
        }

        /// The board's top face: points about one board thickness above the floor, facing up.
        struct BoardPoints
        {
            // Count and sums start at zero for the accumulation in findBoard.
            std::size_t count = 0;
            double snrSum = 0.;
            Vec3 cameraSum{};
            // Each minimum starts at the largest double and each maximum at the lowest, so the
            // first kept point sets both bounds.
            double minX = std::numeric_limits<double>::max();
            double maxX = std::numeric_limits<double>::lowest();
            double minY = std::numeric_limits<double>::max();
            double maxY = std::numeric_limits<double>::lowest();
        };

        BoardPoints findBoard(const PointCloud &cloud)
        {
            // The three copies share indexing, so index i refers to the same point in each.
            const auto points = cloud.copyPointsXYZW();
            const auto normals = cloud.copyNormalsXYZ();
            const auto snrs = cloud.copySNRs();
            const Sim::Scene::Pose pose = Sim::Scene::cameraPose();
            BoardPoints board;
            for(std::size_t i = 0; i < points.size(); ++i)
            {
                const PointXYZW &p = points.data()[i];
                const NormalXYZ &n = normals.data()[i];
                // A NaN coordinate marks a missing point or normal, which is skipped.
                if(std::isnan(p.z) || std::isnan(n.z))
                {
                    continue;
                }
                // Maps the camera-frame point into world space: the pose position plus each
                // coordinate times its camera axis.
                const Vec3 world = pose.position + static_cast<double>(p.x) * pose.xAxis
                                   + static_cast<double>(p.y) * pose.yAxis + static_cast<double>(p.z) * pose.zAxis;
                // The world z component of the normal, that is the cosine to vertical; 0.9 accepts
                // tilts up to about 26 degrees.
                const double upward = static_cast<double>(n.x) * pose.xAxis.z + static_cast<double>(n.y) * pose.yAxis.z
                                      + static_cast<double>(n.z) * pose.zAxis.z;
                // Keeps points whose world height lies within 3 mm of the 6 mm board top, that is
                // from 3 to 9 mm.
                if(std::abs(world.z - boardThickness) > boardThickness / 2 || upward < 0.9)
                {
                    continue;
                }
                ++board.count;
                board.snrSum += static_cast<double>(snrs.data()[i]);
                // Summed in camera coordinates, because the centroid is reported in the camera
                // frame.
                board.cameraSum = board.cameraSum + Vec3{ p.x, p.y, p.z };
                // The extent is taken in world x and y, where it compares with the board's real
                // size.
                board.minX = std::min(board.minX, world.x);
                board.maxX = std::max(board.maxX, world.x);
                board.minY = std::min(board.minY, world.y);
                board.maxY = std::max(board.maxY, world.y);
            }
            return board;
        }
    } // namespace

    Frame captureCalibrationBoard(Camera &camera)
    {
        const std::string serialNumber = camera.info().get<CameraInfo::SerialNumber>().value();
        // value_or evaluates defaultBoardSettings() even when scripted settings exist.
        return camera.capture(Detail::Calibration::scriptedBoardSettings(serialNumber).value_or(defaultBoardSettings()));
    }

    DetectionResult detectFeaturePoints(const Frame &frame)
    {
        using Status = DetectionResult::Status;
        // The serial number comes from the frame's stored camera info, not from a live camera.
        const std::string serialNumber = frame.cameraInfo().get<CameraInfo::SerialNumber>().value();
        const BoardPoints board = findBoard(frame.pointCloud());
        if(board.count < minimumBoardPoints)
        {
            // A not-found result has zero centroid, scale error and SNR.
            return { Status::notFound, serialNumber, {}, 0., 0. };
        }
        const double count = static_cast<double>(board.count);
        const PointXYZ centroid{ static_cast<float>(board.cameraSum.x / count),
                                 static_cast<float>(board.cameraSum.y / count),
                                 static_cast<float>(board.cameraSum.z / count) };
        const double snr = board.snrSum / count;
        Status status = Status::detected;
        // The extent check comes first: a board spanning less than 198.75 mm in x or 161.25 mm in
        // y is reported as outside the region of interest even when its SNR is also low.
        if(board.maxX - board.minX < minimumVisibleShare * boardWidth
           || board.maxY - board.minY < minimumVisibleShare * boardDepth)
        {
            status = Status::notInsideRegionOfInterest;
        }
        else if(snr < minimumSignalToNoise)
        {
            status = Status::signalTooLow;
        }
        // Every found result carries the scale error and SNR, whatever its status.
        return { status, serialNumber, centroid, scaleErrorOf(serialNumber), snr };
    }

    DetectionResult::DetectionResult(Status status,
                                     std::string serialNumber,
                                     PointXYZ centroid,
                                     double measuredScaleError,
                                     double signalToNoise)
        : m_status{ status }
        , m_serialNumber{ std::move(serialNumber) }
        , m_centroid{ centroid }
        , m_measuredScaleError{ measuredScaleError }
        , m_signalToNoise{ signalToNoise }
    {}

    InfieldCorrectionInput::InfieldCorrectionInput(DetectionResult detectionResult)
        : m_detectionResult{ std::move(detectionResult) }
    {}

    // Gives a user-facing text for the detection status of the wrapped result.
    std::string InfieldCorrectionInput::statusDescription() const
    {
        switch(m_detectionResult.status())
        {
            case DetectionResult::Status::detected:
                return "The calibration board was detected and the capture can be used.";
            case DetectionResult::Status::notFound:
                return "No calibration board was found in the point cloud. Place the whole board in front of the "
                       "camera, inside the region of interest.";
            case DetectionResult::Status::notInsideRegionOfInterest:
                return "The calibration board is not fully inside the region of interest. Move the board or the "
                       "camera so that all of the board is visible.";
            case DetectionResult::Status::signalTooLow:
                return "The signal-to-noise ratio on the calibration board is too low. Make sure that the board is "
                       "well lit and not in shadow.";
        }
        // Reached only for a status value outside the four enumerators.
        return "Unknown detection status.";
    }
} // namespace Yarvo::Experimental::Calibration
