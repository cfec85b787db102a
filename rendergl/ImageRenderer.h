#pragma once

#include <memory>

namespace Yarvo::RenderGL
{
    class ColorImageTexture;
    class PointCloudTextures;

    /// Draws one 2D picture of a frame over the whole framebuffer (in the viewport in force): a
    /// colour image, or a 3D frame's depth, SNR or normals. The image's first row is at the top.
    /// Render thread only, with the context current; GL objects are made on the first draw.
    class ImageRenderer
    {
    public:
        /// The pictures of renderCameraImage; the numbers of the camera-image item's types.
        enum Mode
        {
            Depth = 1,
            Snr = 2,
            Normal = 3,
        };

        ImageRenderer();
        ~ImageRenderer();

        ImageRenderer(const ImageRenderer &) = delete;
        ImageRenderer &operator=(const ImageRenderer &) = delete;

        void renderColorImage(ColorImageTexture &texture);
        /// Depth as a jet map of [zMin, zMax] (black outside and where there is no point), SNR on a
        /// red-to-green scale, or normals as colours.
        void renderCameraImage(PointCloudTextures &textures, int mode, float zMin, float zMax);

        /// Makes the shader programs now, with the context current, rather than on the first draw.
        /// Failing leaves nothing, so a later call tries again.
        void initialize();

    private:
        class Impl;
        Impl &impl();

        std::unique_ptr<Impl> m_impl;
    };
} // namespace Yarvo::RenderGL
