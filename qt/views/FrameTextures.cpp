/*
 * Helpers that read the right texture out of a FrameTextures variant.
 */
#include "qt/views/FrameTextures.h"

namespace YarvoQt
{
    const char *UnexpectedTexturesIndex::what() const noexcept
    {
        return "Unexpected index";
    }

    bool hasTextures(const FrameTextures &textures)
    {
        // A default-constructed variant holds a null 3D pointer, so it counts as empty.
        return std::visit([](const auto &pointer) { return pointer != nullptr; }, textures);
    }

    Yarvo::RenderGL::PointCloudTextures &pointCloudTextures(const FrameTextures &textures)
    {
        if(textures.index() != 0)
        {
            throw UnexpectedTexturesIndex{};
        }
        // Dereferenced as it stands: the caller must hand over a non-null pointer.
        return *std::get<0>(textures);
    }

    Yarvo::RenderGL::ColorImageTexture &colorImageTexture(const FrameTextures &textures)
    {
        if(textures.index() == 0)
        {
            // 3D textures carry their own colour texture, so colour images work for both kinds of
            // frame.
            return std::get<0>(textures)->colorImageTexture();
        }
        return *std::get<1>(textures);
    }
} // namespace YarvoQt
