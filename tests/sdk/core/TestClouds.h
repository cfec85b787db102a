/*
 * Helpers shared by tests: render the simulated scene straight into a PointCloud with default
 * parameters and phase 0, and count points whose z is not NaN.
 */
#pragma once

#include "Yarvo/PointCloud.h"
#include "sdk/core/sim/Renderer.h"

#include <cmath>
#include <cstddef>

namespace YarvoTest
{
    /// A small capture of the simulated scene with default parameters.
    inline Yarvo::PointCloud smallSceneCloud(std::size_t width = 194, std::size_t height = 120)
    {
        return Yarvo::PointCloud{ Yarvo::Sim::renderPointCloud(width, height, Yarvo::Sim::CaptureParameters{}, 0.) };
    }

    inline std::size_t validPoints(const Yarvo::PointCloud &cloud)
    {
        std::size_t count = 0;
        for(const auto &p : cloud.copyPointsXYZW())
        {
            // Only z decides validity; x, y and w are not read.
            count += std::isnan(p.z) ? 0 : 1;
        }
        return count;
    }
} // namespace YarvoTest
