#pragma once

#include "Yarvo/PointCloud.h"
#include "sdk/core/sim/CaptureParameters.h"

#include <cstddef>

namespace Yarvo::Sim
{
    struct ColorImages
    {
        Array2D<ColorRGBA> linear;
        Array2D<ColorSRGB> srgb;
    };

    /// Renders the scene as the 3D camera sees it with a sensor of sensorWidth x sensorHeight
    /// pixels; pixel subsampling makes the cloud smaller. The same inputs give the same cloud.
    PointCloud::Data renderPointCloud(std::size_t sensorWidth,
                                      std::size_t sensorHeight,
                                      const CaptureParameters &parameters,
                                      double phase);

    /// Renders the scene as the 2D camera sees it, with colour balance and gamma applied.
    ColorImages renderColorImages(std::size_t sensorWidth,
                                  std::size_t sensorHeight,
                                  const CaptureParameters &parameters,
                                  double phase);

    ColorSRGB toSRGB(ColorRGBA linear);
} // namespace Yarvo::Sim
