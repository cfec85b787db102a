#pragma once

#include <Yarvo/Array2D.h>
#include <Yarvo/Color.h>

#include <cstddef>
#include <cstdint>

namespace Yarvo::RenderGL
{
    /// An sRGB image as an unsigned-integer RGBA texture (read through a usampler2D), uploaded only
    /// after the image changed. GL work happens only in texture(), on the render thread.
    class ColorImageTexture
    {
    public:
        explicit ColorImageTexture(Array2D<ColorSRGB> image);
        ~ColorImageTexture();

        ColorImageTexture(const ColorImageTexture &) = delete;
        ColorImageTexture &operator=(const ColorImageTexture &) = delete;

        /// Takes an image of the same size and marks it for upload; the buffer already held changes
        /// nothing. Throws Exceptions::Runtime on another size and then keeps the held image.
        void setImage(Array2D<ColorSRGB> image);

        std::size_t width() const;
        std::size_t height() const;

        /// Creates the texture on first use and uploads a changed image; the caller binds the name.
        std::uint32_t texture();

    private:
        Array2D<ColorSRGB> m_colorImage;
        std::uint32_t m_colorTexture = 0;
        bool m_needsUpload = true;
    };
} // namespace Yarvo::RenderGL
