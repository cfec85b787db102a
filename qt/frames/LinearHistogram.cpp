/*
 * Serves the shared histogram data to QML with one bin per intensity, so a bin's range is just its
 * index and every bin is defined.
 */
#include "qt/frames/LinearHistogram.h"

namespace YarvoQt
{
    LinearHistogram::LinearHistogram(const HistogramData &data)
        : m_data{ &data }
    {}

    int LinearHistogram::bins() const
    {
        return static_cast<int>(HistogramData::binCount);
    }

    unsigned int LinearHistogram::observations() const
    {
        return m_data->observations();
    }

    unsigned int LinearHistogram::maxCount() const
    {
        return m_data->maxCount();
    }

    unsigned int LinearHistogram::countAt(int binIndex) const
    {
        // A negative index wraps to a huge one, which the checked access rejects.
        return m_data->bins().at(static_cast<std::size_t>(binIndex));
    }

    int LinearHistogram::binRangeBegin(int binIndex) const
    {
        // lastIndex is bins() rather than bins() - 1, so begin of bin 256 answers 256, the end of
        // the axis.
        return rangeForQml(binIndex, bins(), [binIndex] { return binIndex; });
    }

    int LinearHistogram::binRangeEnd(int binIndex) const
    {
        // Only real bins 0 to 255 have an end; bin 7 spans 7 to 7.
        return rangeForQml(binIndex, bins() - 1, [binIndex] { return binIndex; });
    }

    bool LinearHistogram::binDefined(int) const
    {
        // Each intensity has its own bin, so no bin lies between intensities.
        return true;
    }
} // namespace YarvoQt
