/*
 * Keeps a CPU copy of an sRGB image and mirrors it into one GL texture. setImage swaps the copy
 * and raises a flag. texture() creates the texture once at the image's size and uploads only while
 * the flag is raised. The flag starts raised, so the first texture() call uploads as well.
 */
#include "rendergl/ColorImageTexture.h"

#include "rendergl/GLCheck.h"
#include "rendergl/Texture.h"
#include "rendergl/TextureSize.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL
{
    ColorImageTexture::ColorImageTexture(Array2D<ColorSRGB> image)
        : m_colorImage{ std::move(image) }
    {}

    ColorImageTexture::~ColorImageTexture()
    {
        deleteTexture(m_colorTexture);
    }

    void ColorImageTexture::setImage(Array2D<ColorSRGB> image)
    {
        // The same buffer is already held, so nothing is marked for upload and the size check is
        // skipped.
        if(image.data() == m_colorImage.data())
        {
            return;
        }
        // The size is checked before the move, so a throw leaves the held image in place.
        Detail::checkSameSize(image.width(), image.height(), width(), height());
        m_colorImage = std::move(image);
        m_needsUpload = true;
    }

    std::size_t ColorImageTexture::width() const
    {
        return m_colorImage.width();
    }

    std::size_t ColorImageTexture::height() const
    {
        return m_colorImage.height();
    }

    std::uint32_t ColorImageTexture::texture()
    {
        if(m_colorTexture == 0)
        {
            createTexture(m_colorTexture, GL_RGBA8UI, GL_RGBA_INTEGER, GL_UNSIGNED_BYTE,
                          static_cast<GLsizei>(width()), static_cast<GLsizei>(height()));
        }
        // The upload binds the texture to whichever unit is active, so callers make their unit
        // active before calling this.
        if(m_needsUpload)
        {
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, m_colorTexture));
            YARVO_GL_CHECKED(glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA_INTEGER, GL_UNSIGNED_BYTE, m_colorImage.data()));
            m_needsUpload = false;
        }
        return m_colorTexture;
    }
} // namespace Yarvo::RenderGL
