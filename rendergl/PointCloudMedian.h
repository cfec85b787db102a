#pragma once

#include <Yarvo/Array2D.h>
#include <Yarvo/Point.h>

#include <optional>

namespace Yarvo::RenderGL
{
    /// The closed interval of values of one axis that take part in its median.
    struct AxisLimits
    {
        float low;
        float high;
    };

    /// Each is empty when no value lies inside its axis' limits (or the axis was not asked for).
    struct AxisMedians
    {
        std::optional<float> x;
        std::optional<float> y;
        std::optional<float> z;
    };

    /// Per axis, the element of rank n / 2 (rounded down, counting from 0) of the n values inside
    /// the limits, as a partial sort puts it: the upper middle for even n. NaN is never inside.
    /// The z always; x and y only when their (common) limits are given.
    AxisMedians axisMedians(const Array2D<PointXYZW> &points,
                            AxisLimits zLimits,
                            const std::optional<AxisLimits> &lateralLimits);
} // namespace Yarvo::RenderGL
