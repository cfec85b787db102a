#pragma once

#include "rendergl/PointCloud.h"

#include <Yarvo/PointCloud.h>

#include <memory>
#include <vector>

namespace YarvoTest
{
    /// A synthetic SDK point cloud; arrays left empty are filled with defaults (no points, NaN
    /// normals, SNR 0, opaque black colours).
    Yarvo::PointCloud makeSdkPointCloud(std::size_t width,
                                        std::size_t height,
                                        std::vector<Yarvo::PointXYZW> points = {},
                                        std::vector<Yarvo::NormalXYZ> normals = {},
                                        std::vector<float> snrs = {},
                                        std::vector<Yarvo::ColorSRGB> colors = {});

    std::shared_ptr<Yarvo::RenderGL::PointCloud> makeRenderPointCloud(std::size_t width,
                                                                      std::size_t height,
                                                                      std::vector<Yarvo::PointXYZW> points = {},
                                                                      std::vector<Yarvo::NormalXYZ> normals = {},
                                                                      std::vector<float> snrs = {},
                                                                      std::vector<Yarvo::ColorSRGB> colors = {});

    /// A valid point (w = 1).
    Yarvo::PointXYZW point(float x, float y, float z);
    /// A pixel without a point.
    Yarvo::PointXYZW noPoint();
} // namespace YarvoTest
