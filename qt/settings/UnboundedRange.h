#pragma once

#include <Yarvo/Range.h>

#include <chrono>
#include <limits>

// A valid range that covers its whole value type means the camera sets no limit on the node; the
// settings tree then shows a plain value instead of a range.
namespace YarvoQt::Settings
{
    /// Exactly the lowest and the largest double; a NaN bound counts as a limit.
    inline bool isUnboundedRange(double min, double max)
    {
        return min == std::numeric_limits<double>::lowest() && max == std::numeric_limits<double>::max();
    }

    inline bool isUnboundedRange(int min, int max)
    {
        return min == std::numeric_limits<int>::min() && max == std::numeric_limits<int>::max();
    }

    /// Durations have no whole-type range; the SDK says "no limit" with 0 to 0.
    inline bool isUnboundedRange(std::chrono::microseconds min, std::chrono::microseconds max)
    {
        return min.count() == 0 && max.count() == 0;
    }

    template<typename T>
    bool isUnboundedRange(const Yarvo::Range<T> &range)
    {
        return isUnboundedRange(range.min(), range.max());
    }
} // namespace YarvoQt::Settings
