#pragma once

#include <Yarvo/Camera.h>
#include <Yarvo/Frame.h>
#include <Yarvo/Point.h>

#include <chrono>
#include <string>
#include <vector>

// Infield correction: capture the calibration board, see how truly the camera measures it, and
// write a correction computed from one or more board captures to the camera.
namespace Yarvo::Experimental::Calibration
{
    /// What board detection found in a point cloud.
    class DetectionResult
    {
    public:
        enum class Status
        {
            detected,
            notFound,
            notInsideRegionOfInterest,
            signalTooLow
        };

        DetectionResult(Status status,
                        std::string serialNumber,
                        PointXYZ centroid,
                        double measuredScaleError,
                        double signalToNoise);

        bool valid() const
        {
            return m_status == Status::detected;
        }

        explicit operator bool() const
        {
            return valid();
        }

        Status status() const
        {
            return m_status;
        }

        /// The camera that captured the board.
        const std::string &serialNumber() const
        {
            return m_serialNumber;
        }

        /// The centre of the board in camera coordinates, millimetres.
        PointXYZ centroid() const
        {
            return m_centroid;
        }

        /// How much larger (positive) or smaller the camera measured the board than it is, as a fraction.
        double measuredScaleError() const
        {
            return m_measuredScaleError;
        }

        /// The mean signal-to-noise ratio on the board.
        double signalToNoise() const
        {
            return m_signalToNoise;
        }

    private:
        Status m_status;
        std::string m_serialNumber;
        PointXYZ m_centroid;
        double m_measuredScaleError;
        double m_signalToNoise;
    };

    /// One board capture offered to the correction; usable only when the board was detected.
    class InfieldCorrectionInput
    {
    public:
        explicit InfieldCorrectionInput(DetectionResult detectionResult);

        bool valid() const
        {
            return m_detectionResult.valid();
        }

        explicit operator bool() const
        {
            return valid();
        }

        /// Why the input is or is not usable, in a sentence for the user.
        std::string statusDescription() const;

        const DetectionResult &detectionResult() const
        {
            return m_detectionResult;
        }

    private:
        DetectionResult m_detectionResult;
    };

    /// How well the camera will measure with a correction, and where (camera z, millimetres).
    class AccuracyEstimate
    {
    public:
        AccuracyEstimate(double dimensionAccuracy, double zMin, double zMax);

        /// The expected relative error of measured dimensions, as a fraction.
        double dimensionAccuracy() const
        {
            return m_dimensionAccuracy;
        }

        double zMin() const
        {
            return m_zMin;
        }

        double zMax() const
        {
            return m_zMax;
        }

    private:
        double m_dimensionAccuracy;
        double m_zMin;
        double m_zMax;
    };

    /// A correction computed for one camera, to be written to it.
    class CameraCorrection
    {
    public:
        CameraCorrection(std::string serialNumber, AccuracyEstimate accuracyEstimate);

        AccuracyEstimate accuracyEstimate() const
        {
            return m_accuracyEstimate;
        }

        const std::string &serialNumber() const
        {
            return m_serialNumber;
        }

    private:
        std::string m_serialNumber;
        AccuracyEstimate m_accuracyEstimate;
    };

    /// How truly the camera measured the board of one input.
    class CameraVerification
    {
    public:
        CameraVerification(double localDimensionTrueness, PointXYZ position);

        /// The relative error of the board's measured dimensions, as a fraction.
        double localDimensionTrueness() const
        {
            return m_localDimensionTrueness;
        }

        PointXYZ position() const
        {
            return m_position;
        }

    private:
        double m_localDimensionTrueness;
        PointXYZ m_position;
    };

    /// Captures the board with settings made for it. Throws unless the camera is connected.
    Frame captureCalibrationBoard(Camera &camera);

    /// Looks for the calibration board in a board capture.
    DetectionResult detectFeaturePoints(const Frame &frame);

    /// Throws std::invalid_argument for no inputs, an unusable input, or inputs of several cameras.
    CameraCorrection computeCameraCorrection(const std::vector<InfieldCorrectionInput> &inputs);

    /// Throws std::invalid_argument for an unusable input.
    CameraVerification verifyCamera(const InfieldCorrectionInput &input);

    /// These four throw unless the camera is connected; writing also refuses a correction computed
    /// for another camera, and reading the time stamp of a camera without a correction throws.
    void writeCameraCorrection(const Camera &camera, const CameraCorrection &correction);
    void resetCameraCorrection(const Camera &camera);
    bool hasCameraCorrection(const Camera &camera);
    std::chrono::system_clock::time_point cameraCorrectionTimestamp(const Camera &camera);
} // namespace Yarvo::Experimental::Calibration
