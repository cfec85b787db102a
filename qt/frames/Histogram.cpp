#include "qt/frames/Histogram.h"

#include "qt/frames/QmlBoundary.h"

namespace YarvoQt
{
    unsigned int Histogram::count(int binIndex) const
    {
        return callFromQml([&] { return countAt(binIndex); }, 0U);
    }
} // namespace YarvoQt
