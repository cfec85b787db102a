/*
 * Reference colour maps that tests turn into QColor and compare with read-back pixels. jet turns t
 * into three clamped tent functions, redToGreen blends linearly between five stops over quarters
 * of t, and snrScale maps a signal-to-noise value onto that t.
 */
#pragma once

#include <Eigen/Core>

#include <algorithm>
#include <array>
#include <cmath>

// C++ versions of the renderer's GLSL colour maps, to predict the colours the shaders draw.
namespace YarvoTest::ColorMapReference
{
    constexpr std::array<float, 3> jetOffsets{ -3, -2, -1 };

    constexpr std::array<std::array<int, 3>, 5> redToGreenStops{ {
        { 219, 67, 37 },
        { 237, 162, 71 },
        { 230, 225, 188 },
        { 87, 196, 173 },
        { 0, 97, 100 },
    } };

    inline Eigen::Vector3f jet(float t)
    {
        Eigen::Vector3f c;
        for(int i = 0; i < 3; ++i)
        {
            // Each channel is a tent of height 1.5 clamped to [0, 1]. For t = 1, red is 1.5 − |4 −
            // 3| = 0.5 while green and blue clamp to 0, so jet(1) is (0.5, 0, 0).
            c[i] = std::clamp(1.5F - std::abs(4.F * t + jetOffsets[std::size_t(i)]), 0.F, 1.F);
        }
        return c;
    }

    inline Eigen::Vector3f redToGreen(float t)
    {
        std::array<float, 3> color{};
        for(std::size_t c = 0; c < 3; ++c)
        {
            color[c] = float(redToGreenStops[0][c]) / 255.F;
        }
        // Each later stop pulls the colour toward itself over its own quarter of t. For t = 0.375
        // the first blend is complete and the second is half done, giving the midpoint of stops 1
        // and 2. For t ≤ 0 the colour stays at stop 0, and for t ≥ 1 it ends at stop 4.
        for(std::size_t i = 1; i < redToGreenStops.size(); ++i)
        {
            const float edge0 = float(i - 1) / 4.F;
            const float step = std::clamp((t - edge0) / 0.25F, 0.F, 1.F);
            for(std::size_t c = 0; c < 3; ++c)
            {
                color[c] += (float(redToGreenStops[i][c]) / 255.F - color[c]) * step;
            }
        }
        return { color[0], color[1], color[2] };
    }

    /// Where an SNR value lands on the red-to-green scale.
    inline float snrScale(float snr)
    {
        // Logarithmic from 1 upward and linear below, with both pieces meeting at 1/7 for snr = 1.
        // snr = 8 gives (1 + 3) / 7 = 4/7, and any snr of 64 or more clamps to 1.
        return snr >= 1.F ? std::clamp((1.F + std::log2(snr)) / 7.F, 0.F, 1.F) : snr / 7.F;
    }
} // namespace YarvoTest::ColorMapReference
