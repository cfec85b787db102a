/*
 * Gives QML a bin count that reads as 0 after a failure, and the inclusive bin-index check shared
 * by the range queries.
 */
#include "qt/frames/Histogram.h"

#include <fmt/format.h>

#include <stdexcept>

namespace YarvoQt
{
    unsigned int Histogram::count(int binIndex) const
    {
        return callFromQml([&] { return countAt(binIndex); }, 0U);
    }

    void Histogram::requireBinIndex(int binIndex, int lastIndex)
    {
        // Both bounds are inclusive, so a begin query passes bins and an end query bins - 1 as
        // lastIndex.
        if(binIndex < 0 || binIndex > lastIndex)
        {
            throw std::out_of_range{ fmt::format("Bin index {} is outside 0 to {}", binIndex, lastIndex) };
        }
    }
} // namespace YarvoQt
