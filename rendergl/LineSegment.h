#pragma once

#include <Eigen/Core>

#include <vector>

namespace Yarvo::RenderGL
{
    /// Two points of a line, uploaded to GL as they are: 6 floats, 24 bytes.
    struct LineSegment
    {
        Eigen::Vector3f from;
        Eigen::Vector3f to;
    };
    static_assert(sizeof(LineSegment) == 6 * sizeof(float));

    using LineSegments = std::vector<LineSegment>;
} // namespace Yarvo::RenderGL
