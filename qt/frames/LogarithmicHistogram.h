#pragma once

#include "qt/frames/Histogram.h"
#include "qt/frames/HistogramData.h"

#include <array>
#include <cstdint>

namespace YarvoQt
{
    /// 36 bins: bin 0 holds intensity 0, bin floor(4 log2 i) + 4 holds intensity i from 1 to 255;
    /// folded once from the linear counts and independent of them afterwards.
    class LogarithmicHistogram : public Histogram
    {
        Q_OBJECT

    public:
        static constexpr std::size_t binCount = 36;

        explicit LogarithmicHistogram(const HistogramData &data);

        int bins() const override;
        unsigned int observations() const override;
        unsigned int maxCount() const override;
        unsigned int countAt(int binIndex) const override;
        int binRangeBegin(int binIndex) const override;
        int binRangeEnd(int binIndex) const override;
        bool binDefined(int binIndex) const override;

    private:
        std::array<std::uint32_t, binCount> m_bins{};
        std::uint32_t m_maxCount = 0;
        std::uint32_t m_observations = 0;
    };
} // namespace YarvoQt
