#pragma once

#include "Yarvo/Point.h"

#include <cstdint>
#include <vector>

namespace Yarvo::Sim
{
    /// The plain values a capture renders with: the settings value with every unset node
    /// replaced by the camera's default. Kept apart from the settings types so that the scene
    /// knows nothing of them.
    struct CaptureParameters
    {
        struct Acquisition
        {
            double aperture = 5.66;
            double brightness = 1.8;
            double exposureTimeMicroseconds = 10000.;
            double gain = 1.;
        };

        std::vector<Acquisition> acquisitions = std::vector<Acquisition>(1);

        /// Each channel's balance relative to the camera's default, which gives neutral colours.
        double balanceRed = 1.;
        double balanceGreen = 1.;
        double balanceBlue = 1.;
        double gamma = 1.;

        bool noiseRemovalEnabled = true;
        double noiseRemovalThreshold = 7.;
        bool smoothingEnabled = false;
        double smoothingSigma = 1.5;
        bool outlierRemovalEnabled = true;
        double outlierRemovalThreshold = 5.;

        bool boxEnabled = false;
        PointXYZ boxPointO{};
        PointXYZ boxPointA{};
        PointXYZ boxPointB{};
        double boxExtentMin = -10.;
        double boxExtentMax = 100.;

        bool depthEnabled = false;
        double depthMin = 300.;
        double depthMax = 1100.;

        /// 1, 2 or 4: how many sensor pixels one point covers in each direction.
        unsigned pixelSubsampling = 1;
        bool colorsEnabled = true;
    };
} // namespace Yarvo::Sim
