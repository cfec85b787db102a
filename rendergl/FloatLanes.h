#pragma once

#include <Yarvo/Point.h>

#include <cstdint>
#include <cstring>

// Four floats handled side by side. GCC and Clang map these vector types onto the SIMD registers
// of whatever machine they build for, so scans over millions of points run at memory speed
// without branches that depend on the data.
namespace Yarvo::RenderGL::Lanes
{
    using Floats = float __attribute__((vector_size(16)));
    /// A comparison gives all bits set in the lanes where it holds; NaN never holds.
    using Masks = std::int32_t __attribute__((vector_size(16)));

    inline Floats splat(float value)
    {
        return Floats{ value, value, value, value };
    }

    inline Floats select(Masks mask, Floats ifTrue, Floats ifFalse)
    {
        return Floats((Masks(ifTrue) & mask) | (Masks(ifFalse) & ~mask));
    }

    inline bool any(Masks mask)
    {
        std::uint64_t halves[2];
        std::memcpy(halves, &mask, sizeof halves);
        return (halves[0] | halves[1]) != 0;
    }

    /// One coordinate of four consecutive points.
    template<float PointXYZW::*Coordinate>
    Floats gather(const PointXYZW *points)
    {
        return Floats{ points[0].*Coordinate, points[1].*Coordinate, points[2].*Coordinate, points[3].*Coordinate };
    }
} // namespace Yarvo::RenderGL::Lanes
