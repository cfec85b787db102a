/*
 * Folds the 256 linear counts into 36 bins on a log2 scale with four bins per doubling of
 * intensity, and answers each bin's intensity range by inverting that mapping. The fold and the
 * range formula share their float and double steps, so a bin's range agrees with the intensities
 * the fold put into it. Counts, maximum and total are copied at construction, so the linear data
 * need not outlive this object.
 */
#include "qt/frames/LogarithmicHistogram.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
    /// The first bin that holds an intensity above 0.
    constexpr int firstLogBin = 4;

    /// floor(4 log2 i) + 4, in the mixture of precisions the bin ranges assume.
    std::size_t logBinOfIntensity(std::size_t intensity)
    {
        // Intensity 3: log2 3 is about 1.585, times 4 is 6.34, floored to 6, plus 4 gives bin 10;
        // intensity 255 gives bin 35, the last of the 36.
        const auto log = static_cast<float>(std::log2(static_cast<double>(static_cast<float>(intensity))));
        return static_cast<std::size_t>(static_cast<double>(std::floor(log * 4.0f)) + 4.0);
    }
} // namespace

namespace YarvoQt
{
    LogarithmicHistogram::LogarithmicHistogram(const HistogramData &data)
    {
        const HistogramData::Bins &linear = data.bins();
        // log2 of 0 is minus infinity, so intensity 0 is placed in bin 0 directly and the loop
        // starts at 1.
        m_bins[0] = linear[0];
        for(std::size_t intensity = 1; intensity < linear.size(); ++intensity)
        {
            m_bins[logBinOfIntensity(intensity)] += linear[intensity];
        }
        // The fold puts each linear count into exactly one bin, so the total equals the linear
        // histogram's total.
        m_maxCount = *std::max_element(m_bins.begin(), m_bins.end());
        m_observations = std::accumulate(m_bins.begin(), m_bins.end(), std::uint32_t{ 0 });
    }

    int LogarithmicHistogram::bins() const
    {
        return static_cast<int>(binCount);
    }

    unsigned int LogarithmicHistogram::observations() const
    {
        return m_observations;
    }

    unsigned int LogarithmicHistogram::maxCount() const
    {
        return m_maxCount;
    }

    unsigned int LogarithmicHistogram::countAt(int binIndex) const
    {
        // A negative index wraps to a huge one, which the checked access rejects.
        return m_bins.at(static_cast<std::size_t>(binIndex));
    }

    int LogarithmicHistogram::binRangeBegin(int binIndex) const
    {
        // lastIndex is bins(), so begin of bin 36 gives 2 to the power 8, that is 256, one past
        // intensity 255, for the axis end.
        return rangeForQml(binIndex, bins(), [binIndex] {
            if(binIndex < firstLogBin)
            {
                return 0;
            }
            // The smallest intensity i with 4 log2 i at least b - 4: bin 10 gives ceil(2^1.5) = 3,
            // bin 35 gives ceil(2^7.75) = 216.
            return static_cast<int>(std::ceil(std::exp2(static_cast<double>(static_cast<float>(binIndex) * 0.25f + -1.0f))));
        });
    }

    int LogarithmicHistogram::binRangeEnd(int binIndex) const
    {
        // Checked against bins() - 1 before one is added, so binIndex + 1 stays within
        // binRangeBegin's range and cannot overflow.
        return rangeForQml(binIndex, bins() - 1, [this, binIndex] {
            if(binIndex < firstLogBin)
            {
                return 0;
            }
            // One below the next bin's begin: bin 35 ends at 256 - 1 = 255; a bin holding no
            // intensity, such as 9, gets begin 3 and end 2.
            return binRangeBegin(binIndex + 1) - 1;
        });
    }

    bool LogarithmicHistogram::binDefined(int binIndex) const
    {
        // Bins 1-3, 5-7, 9 and 11 lie between intensities and never receive one.
        return binIndex == 0 || binIndex == 4 || binIndex == 8 || binIndex == 10 || binIndex >= 12;
    }
} // namespace YarvoQt
