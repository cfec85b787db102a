/*
 * Counts how often each value 0..255 occurs among the red, green and blue components of an RGBA
 * image, then derives the largest count, the total and the average intensity from those counts.
 * countComponents spreads the counts over twelve tables, one per pixel slot and channel, and sums
 * them into one. The constructor's initializers read m_bins, so they depend on m_bins being
 * declared before m_maxCount and m_observations.
 */
#include "qt/frames/HistogramData.h"

#include <algorithm>
#include <numeric>

namespace
{
    using Bins = YarvoQt::HistogramData::Bins;

    /// Neighbouring pixels often share values; counting them into separate tables keeps the
    /// increments of one table apart, so they do not wait on each other's stores.
    constexpr std::size_t pixelsPerStep = 4;
    constexpr std::size_t channels = 3;

    Bins countComponents(const Yarvo::ColorRGBA *pixels, std::size_t pixelCount)
    {
        std::array<Bins, pixelsPerStep * channels> tables{};
        // The largest multiple of 4 not above the count: for 10 pixels the stepped loop covers 8
        // and the tail loop the last 2.
        const std::size_t steppedCount = pixelCount - pixelCount % pixelsPerStep;
        for(std::size_t i = 0; i < steppedCount; i += pixelsPerStep)
        {
            for(std::size_t p = 0; p < pixelsPerStep; ++p)
            {
                const Yarvo::ColorRGBA &pixel = pixels[i + p];
                ++tables[p * channels + 0][pixel.r];
                ++tables[p * channels + 1][pixel.g];
                ++tables[p * channels + 2][pixel.b];
            }
        }
        // The remaining 0 to 3 pixels go into the first slot's three tables; any table will do,
        // since all twelve are summed below.
        for(std::size_t i = steppedCount; i < pixelCount; ++i)
        {
            ++tables[0][pixels[i].r];
            ++tables[1][pixels[i].g];
            ++tables[2][pixels[i].b];
        }

        Bins bins{};
        for(const Bins &table : tables)
        {
            for(std::size_t v = 0; v < bins.size(); ++v)
            {
                bins[v] += table[v];
            }
        }
        return bins;
    }
} // namespace

namespace YarvoQt
{
    HistogramData::HistogramData(const Yarvo::Array2D<Yarvo::ColorRGBA> &image)
        : m_bins{ countComponents(image.data(), image.size()) }
        , m_maxCount{ *std::max_element(m_bins.begin(), m_bins.end()) }
        , m_observations{ std::accumulate(m_bins.begin(), m_bins.end(), std::uint32_t{ 0 }) }
    {
        std::uint64_t weightedSum = 0;
        for(std::size_t v = 0; v < m_bins.size(); ++v)
        {
            // The 64-bit sum avoids overflow, because each term can be up to 255 times a 32-bit
            // count.
            weightedSum += v * std::uint64_t{ m_bins[v] };
        }
        const auto pixelCount = static_cast<std::uint64_t>(image.width()) * image.height();
        // Divided by 3 because each pixel adds three observations; for 2 pixels with weighted sum
        // 900 this gives 150; with no pixels it is 0 / 0, the NaN the header names.
        m_averageIntensity =
            static_cast<float>(static_cast<double>(weightedSum) / 3.0 / static_cast<double>(pixelCount));
    }
} // namespace YarvoQt
