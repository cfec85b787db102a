/*
 * Turns the SDK's infield-correction computation into display figures. The correction's accuracy
 * estimate becomes percent and whole millimetres, and each input's verified trueness becomes a
 * percentage, with their average and maximum.
 */
#include "qt/camera/InfieldCorrectionFigures.h"

#include <cmath>

namespace YarvoQt
{
    namespace Calibration = Yarvo::Experimental::Calibration;

    namespace
    {
        float percent(double fraction)
        {
            // 0.0123 becomes 1.23 percent.
            return static_cast<float>(fraction * 100.);
        }

        /// Whole millimetres, halves away from zero.
        float wholeMillimetres(double millimetres)
        {
            // 2.5 becomes 3 and -2.5 becomes -3.
            return static_cast<float>(std::round(millimetres));
        }
    } // namespace

    InfieldCorrectionFigures computeInfieldCorrectionFigures(const std::vector<Calibration::InfieldCorrectionInput> &inputs)
    {
        Calibration::CameraCorrection correction = Calibration::computeCameraCorrection(inputs);
        const Calibration::AccuracyEstimate estimate = correction.accuracyEstimate();

        QList<double> truenesses;
        float sum = 0.F;
        float maximum = 0.F;
        for(const auto &input : inputs)
        {
            const float trueness = percent(Calibration::verifyCamera(input).localDimensionTrueness());
            // The first of equal maxima is kept.
            if(truenesses.isEmpty() || trueness > maximum)
            {
                maximum = trueness;
            }
            sum += trueness;
            // Holds the float percentage widened to double, in input order, so it matches what
            // went into the sum.
            truenesses.append(static_cast<double>(trueness));
        }
        const float average = sum / static_cast<float>(truenesses.size());

        return { std::move(correction),
                 percent(estimate.dimensionAccuracy()),
                 wholeMillimetres(estimate.zMin()),
                 wholeMillimetres(estimate.zMax()),
                 truenesses,
                 average,
                 maximum };
    }
} // namespace YarvoQt
