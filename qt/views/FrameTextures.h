#pragma once

#include "rendergl/ColorImageTexture.h"
#include "rendergl/PointCloudTextures.h"

#include <memory>
#include <variant>

namespace YarvoQt
{
    /// What a frame view hands a renderer: the textures of a 3D frame (index 0) or the colour
    /// texture of a 2D frame (index 1). A null pointer means there is nothing to draw.
    using FrameTextures = std::variant<std::shared_ptr<Yarvo::RenderGL::PointCloudTextures>,
                                       std::shared_ptr<Yarvo::RenderGL::ColorImageTexture>>;

    /// A picture that needs a 3D frame was asked of the textures of a 2D frame.
    class UnexpectedTexturesIndex : public std::bad_variant_access
    {
    public:
        const char *what() const noexcept override;
    };

    /// Whether either alternative holds an object.
    bool hasTextures(const FrameTextures &textures);

    /// The 3D alternative; throws UnexpectedTexturesIndex for the 2D one.
    Yarvo::RenderGL::PointCloudTextures &pointCloudTextures(const FrameTextures &textures);

    /// The colour texture of either alternative; the textures must hold an object.
    Yarvo::RenderGL::ColorImageTexture &colorImageTexture(const FrameTextures &textures);
} // namespace YarvoQt
