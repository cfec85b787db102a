/*
 * Widens a frame's z range that has collapsed to a single finite value, so that a colour scale
 * over it has a span. Any other range is returned unchanged.
 */
#include "qt/views/AutomaticZRange.h"

#include <cmath>
#include <limits>

namespace YarvoQt
{
    RangeF automaticZRange(const RangeF &frameZRange)
    {
        const float z = frameZRange.min();
        if(frameZRange.max() != z || !std::isfinite(z))
        {
            return frameZRange;
        }
        // For example, z = 500 gives the range 499 to 501.
        constexpr float marginMm = 1.F;
        constexpr float infinity = std::numeric_limits<float>::infinity();
        float low = z - marginMm;
        float high = z + marginMm;
        // Far away a millimetre is below the float's step: one step then.
        if(low == z)
        {
            low = std::nextafter(z, -infinity);
        }
        if(high == z)
        {
            high = std::nextafter(z, infinity);
        }
        return RangeF{ low, high };
    }
} // namespace YarvoQt
