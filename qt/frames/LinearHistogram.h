#pragma once

#include "qt/frames/Histogram.h"
#include "qt/frames/HistogramData.h"

namespace YarvoQt
{
    /// One bin per intensity 0..255, read from the frame's histogram data, which must outlive it.
    class LinearHistogram : public Histogram
    {
        Q_OBJECT

    public:
        explicit LinearHistogram(const HistogramData &data);

        int bins() const override;
        unsigned int observations() const override;
        unsigned int maxCount() const override;
        unsigned int countAt(int binIndex) const override;
        int binRangeBegin(int binIndex) const override;
        int binRangeEnd(int binIndex) const override;
        bool binDefined(int binIndex) const override;

    private:
        const HistogramData *m_data;
    };
} // namespace YarvoQt
