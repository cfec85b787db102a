#pragma once

#include <Yarvo/Array2D.h>
#include <Yarvo/Color.h>

#include <array>
#include <cstdint>

namespace YarvoQt
{
    /// How often each value 0..255 occurs among the red, green and blue components of a linear
    /// colour image (alpha is not counted), with the summary values the histogram panel shows.
    class HistogramData
    {
    public:
        static constexpr std::size_t binCount = 256;
        using Bins = std::array<std::uint32_t, binCount>;

        explicit HistogramData(const Yarvo::Array2D<Yarvo::ColorRGBA> &image);

        const Bins &bins() const
        {
            return m_bins;
        }

        std::uint32_t maxCount() const
        {
            return m_maxCount;
        }

        /// Three per pixel.
        std::uint32_t observations() const
        {
            return m_observations;
        }

        /// NaN for an image without pixels.
        float averageIntensity() const
        {
            return m_averageIntensity;
        }

    private:
        Bins m_bins{};
        std::uint32_t m_maxCount = 0;
        std::uint32_t m_observations = 0;
        float m_averageIntensity = 0.0f;
    };
} // namespace YarvoQt
