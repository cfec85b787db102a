#pragma once

#include <cstdint>

namespace Yarvo
{
    /// A linear colour, bytes r, g, b, a.
    struct ColorRGBA
    {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        friend bool operator==(const ColorRGBA &x, const ColorRGBA &y)
        {
            return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
        }
    };

    /// An sRGB-encoded colour, bytes r, g, b, a.
    struct ColorSRGB
    {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        friend bool operator==(const ColorSRGB &x, const ColorSRGB &y)
        {
            return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
        }
    };

    static_assert(sizeof(ColorRGBA) == 4 && sizeof(ColorSRGB) == 4);
} // namespace Yarvo
