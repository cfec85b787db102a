#pragma once

#include "rendergl/LineSegment.h"

#include <Yarvo/Point.h>

#include <Eigen/Core>

#include <array>
#include <utility>

namespace Yarvo::RenderGL
{
    /// The region-of-interest box of the 3D settings: the parallelogram O, A, B, C = A + B - O,
    /// swept along its unit normal (A - O) x (B - O) from extents.first to extents.second (mm).
    struct RoiBox
    {
        PointXYZ pointO;
        PointXYZ pointA;
        PointXYZ pointB;
        std::pair<double, double> extents;
    };

    /// 0 to 3: B, O, A, C at the first extent; 4 to 7: the same at the second.
    using RoiBoxCorners = std::array<Eigen::Vector3d, 8>;
    /// (a, b, c, d) with a x + b y + c z + d = 0, oriented so that the box is on the non-negative side.
    using RoiBoxPlanes = std::array<Eigen::Vector4f, 6>;

    /// Throws std::runtime_error when O, A and B do not span a plane or the extents are reversed.
    RoiBoxCorners roiBoxCorners(const RoiBox &box);

    /// The box's 12 edges: the four at the first extent, the four at the second, then the four between.
    LineSegments roiBoxLineVertices(const RoiBox &box);

    /// The faces through O and B, through A and C, through O and A, through B and C, at the second
    /// extent, at the first extent.
    RoiBoxPlanes roiBoxPlanes(const RoiBox &box);
} // namespace Yarvo::RenderGL
