/*
 * Computes and verifies simulated camera corrections from infield inputs. computeCameraCorrection
 * requires every input to be usable and from one camera, then spans the depth range of the board
 * centroids. Its accuracy improves with the number of inputs. verifyCamera reports the measured
 * scale error at the board. Any figure a test scripted for the serial number overrides the
 * computed one.
 */
#include <Yarvo/Experimental/Calibration.h>

#include "sdk/core/src/calibration/CalibrationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Yarvo::Experimental::Calibration
{
    namespace
    {
        /// How far beyond the nearest and farthest board the correction still holds, millimetres.
        constexpr double workspaceMargin = 150.;

        // Throws std::invalid_argument with the input's status description whenever the input is
        // not valid.
        void requireUsable(const InfieldCorrectionInput &input)
        {
            if(!input.valid())
            {
                throw std::invalid_argument{ "An infield correction input is not usable: " + input.statusDescription() };
            }
        }
    } // namespace

    AccuracyEstimate::AccuracyEstimate(double dimensionAccuracy, double zMin, double zMax)
        : m_dimensionAccuracy{ dimensionAccuracy }
        , m_zMin{ zMin }
        , m_zMax{ zMax }
    {}

    CameraCorrection::CameraCorrection(std::string serialNumber, AccuracyEstimate accuracyEstimate)
        : m_serialNumber{ std::move(serialNumber) }
        , m_accuracyEstimate{ accuracyEstimate }
    {}

    CameraVerification::CameraVerification(double localDimensionTrueness, PointXYZ position)
        : m_localDimensionTrueness{ localDimensionTrueness }
        , m_position{ position }
    {}

    CameraCorrection computeCameraCorrection(const std::vector<InfieldCorrectionInput> &inputs)
    {
        // This check must come before front() is called below.
        if(inputs.empty())
        {
            throw std::invalid_argument{ "A camera correction needs at least one infield correction input" };
        }
        const std::string &serialNumber = inputs.front().detectionResult().serialNumber();
        // Both bounds start at the first centroid, so a single input gives a zero-width range
        // before the margin is added.
        double zMin = inputs.front().detectionResult().centroid().z;
        double zMax = zMin;
        for(const auto &input : inputs)
        {
            // The first input is checked here as well, in the same loop as the others.
            requireUsable(input);
            if(input.detectionResult().serialNumber() != serialNumber)
            {
                throw std::invalid_argument{ "The infield correction inputs come from more than one camera: "
                                             + serialNumber + " and " + input.detectionResult().serialNumber() };
            }
            zMin = std::min<double>(zMin, input.detectionResult().centroid().z);
            zMax = std::max<double>(zMax, input.detectionResult().centroid().z);
        }
        // More boards, and boards at more distances, pin the correction down better.
        const double accuracy = 0.0005 + 0.0015 / std::sqrt(static_cast<double>(inputs.size()));
        const YarvoSim::InfieldFigures figures = Detail::Calibration::scriptedFigures(serialNumber);
        // With four inputs the accuracy is 0.0005 + 0.0015 / 2 = 0.00125; centroids at z 400 and
        // 700 give a range of 250 to 850.
        return { serialNumber,
                 AccuracyEstimate{ figures.dimensionAccuracy.value_or(accuracy),
                                   figures.zMin.value_or(zMin - workspaceMargin),
                                   figures.zMax.value_or(zMax + workspaceMargin) } };
    }

    CameraVerification verifyCamera(const InfieldCorrectionInput &input)
    {
        requireUsable(input);
        const DetectionResult &detection = input.detectionResult();
        const YarvoSim::InfieldFigures figures = Detail::Calibration::scriptedFigures(detection.serialNumber());
        // Without a scripted trueness, the result is the absolute measured scale error of this
        // detection.
        return { figures.localDimensionTrueness.value_or(std::abs(detection.measuredScaleError())), detection.centroid() };
    }
} // namespace Yarvo::Experimental::Calibration
