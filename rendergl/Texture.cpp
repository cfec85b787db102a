/*
 * Creates and deletes single-level 2D OpenGL textures whose storage is allocated without data. The
 * name is created through Detail::TextureKind, and each GL call is wrapped in YARVO_GL_CHECKED.
 */
#include "rendergl/Texture.h"

#include "rendergl/GLCheck.h"
#include "rendergl/GLObject.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL
{
    void createTexture(std::uint32_t &texture,
                       std::int32_t internalformat,
                       std::uint32_t format,
                       std::uint32_t type,
                       std::int32_t width,
                       std::int32_t height)
    {
        texture = Detail::TextureKind::create();
        YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, texture));
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST));
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST));
        // Base and max level 0 make the one level a complete texture, so nearest minification
        // samples it without mipmaps.
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0));
        YARVO_GL_CHECKED(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0));
        // A null data pointer allocates width × height texels in the given format and uploads
        // nothing.
        YARVO_GL_CHECKED(glTexImage2D(GL_TEXTURE_2D, 0, internalformat, width, height, 0, format, type, nullptr));
    }

    void deleteTexture(std::uint32_t &texture) noexcept
    {
        // Name 0 means no texture, so a second call after a delete does nothing.
        if(texture != 0)
        {
            Detail::TextureKind::destroy(texture);
            texture = 0;
        }
    }
} // namespace Yarvo::RenderGL
