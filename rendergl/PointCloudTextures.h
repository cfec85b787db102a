#pragma once

#include "rendergl/ColorImageTexture.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Yarvo::RenderGL
{
    class PointCloud;

    /// The textures of a render point cloud: its sRGB colours, points (RGBA32F), SNR values (R32F)
    /// and normals (RGB32F). Each GL texture is made once and uploaded only after the cloud changed;
    /// GL work happens only in the texture accessors, on the render thread.
    class PointCloudTextures
    {
    public:
        explicit PointCloudTextures(std::shared_ptr<const PointCloud> pointCloud);
        ~PointCloudTextures();

        PointCloudTextures(const PointCloudTextures &) = delete;
        PointCloudTextures &operator=(const PointCloudTextures &) = delete;

        /// Takes a cloud of the same size and marks every texture for upload; the cloud already held
        /// changes nothing. Throws Exceptions::Runtime on another size and then keeps the held cloud.
        void setPointCloud(std::shared_ptr<const PointCloud> pointCloud);

        std::size_t width() const;
        std::size_t height() const;

        ColorImageTexture &colorImageTexture();

        // Each creates its texture on first use and uploads changed data; the caller binds the name.
        std::uint32_t vertexTexture();
        std::uint32_t snrTexture();
        std::uint32_t normalTexture();

        /// Makes a texture of the cloud's size in the given formats, as the float textures are
        /// made, and leaves it bound; see createTexture in Texture.h.
        void createTexture(std::uint32_t &texture, std::int32_t internalFormat, std::uint32_t format, std::uint32_t type) const;

    private:
        struct FloatTexture
        {
            std::uint32_t name = 0;
            bool needsUpload = true;
        };

        std::shared_ptr<const PointCloud> m_pointCloud;
        ColorImageTexture m_colorTexture;
        FloatTexture m_vertexTexture;
        FloatTexture m_snrTexture;
        FloatTexture m_normalTexture;
    };
} // namespace Yarvo::RenderGL
