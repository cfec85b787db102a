/*
 * Keeps the GL textures of a shared point cloud: the colours through a ColorImageTexture, and
 * three float textures for points, SNR values and normals that are created lazily and uploaded
 * only while flagged. setPointCloud swaps in a cloud of equal size, hands its colours to the
 * colour texture and flags the float textures, so the next accessor call uploads. All three float
 * accessors share one upload routine driven by a FloatTextureFormat, which also carries the texts
 * for its GL error checks. Textures are sized from the cloud when created, so the size check in
 * setPointCloud keeps later glTexSubImage2D calls within the texture.
 */
#include "rendergl/PointCloudTextures.h"

#include "rendergl/GLCheck.h"
#include "rendergl/PointCloud.h"
#include "rendergl/Texture.h"
#include "rendergl/TextureSize.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL
{
    namespace
    {
        /// How one float texture is made and filled, with the texts its GL checks report.
        struct FloatTextureFormat
        {
            GLint internalFormat;
            GLenum format;
            // The PointCloud accessor that returns the floats to upload, called through this
            // member-function pointer.
            const float *(PointCloud::*data)() const;
            const char *bindText;
            const char *uploadText;
        };

        // Four floats per pixel, so the data is stored as RGBA32F.
        const FloatTextureFormat vertexFormat{
            GL_RGBA32F, GL_RGBA, &PointCloud::points, "\"glBindTexture(GL_TEXTURE_2D, m_vertexTexture)\" failed!",
            "\"glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGBA, GL_FLOAT, m_pointCloud->points())\" "
            "failed!"
        };
        // One float per pixel, stored in the red channel.
        const FloatTextureFormat snrFormat{
            GL_R32F, GL_RED, &PointCloud::snrs, "\"glBindTexture(GL_TEXTURE_2D, m_snrTexture)\" failed!",
            "\"glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RED, GL_FLOAT, m_pointCloud->snrs())\" "
            "failed!"
        };
        // Three floats per pixel.
        const FloatTextureFormat normalFormat{
            GL_RGB32F, GL_RGB, &PointCloud::normals, "\"glBindTexture(GL_TEXTURE_2D, m_normalTexture)\" failed!",
            "\"glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width(), height(), GL_RGB, GL_FLOAT, m_pointCloud->normals())\" "
            "failed!"
        };

        /// Creates the texture when there is none and uploads the cloud's data when marked.
        std::uint32_t upload(std::uint32_t &name,
                             bool &needsUpload,
                             const PointCloudTextures &textures,
                             const PointCloud &pointCloud,
                             const FloatTextureFormat &format)
        {
            const auto width = static_cast<GLsizei>(pointCloud.width());
            const auto height = static_cast<GLsizei>(pointCloud.height());
            // A texture name of 0 means there is no texture yet, since GL never hands out 0 as a
            // texture name.
            if(name == 0)
            {
                textures.createTexture(name, format.internalFormat, format.format, GL_FLOAT);
            }
            // A FloatTexture starts with needsUpload set, so the first call both creates and fills
            // the texture.
            if(needsUpload)
            {
                // Binds explicitly because the texture may have been made on an earlier call while
                // another texture is bound now.
                glBindTexture(GL_TEXTURE_2D, name);
                Detail::throwOnGLError(format.bindText);
                // Reading the data fills the cloud's cache for it first, under the cloud's lock.
                const float *data = (pointCloud.*format.data)();
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format.format, GL_FLOAT, data);
                Detail::throwOnGLError(format.uploadText);
                // Cleared only after both checks pass, so a throw leaves the flag set and the next
                // call uploads again.
                needsUpload = false;
            }
            return name;
        }
    } // namespace

    // m_pointCloud is declared before m_colorTexture, so it is already set when the colour
    // texture's initialiser reads it.
    PointCloudTextures::PointCloudTextures(std::shared_ptr<const PointCloud> pointCloud)
        : m_pointCloud{ std::move(pointCloud) }
        , m_colorTexture{ m_pointCloud->colorsSRGB() }
    {}

    PointCloudTextures::~PointCloudTextures()
    {
        deleteTexture(m_normalTexture.name);
        deleteTexture(m_snrTexture.name);
        deleteTexture(m_vertexTexture.name);
        // The colour texture, a member, deletes its own after these.
    }

    void PointCloudTextures::setPointCloud(std::shared_ptr<const PointCloud> pointCloud)
    {
        // The cloud already held keeps its flags, so nothing is uploaded again.
        if(pointCloud == m_pointCloud)
        {
            return;
        }
        // Checked before any member changes, so a throw leaves both the cloud and the colour
        // texture as they were.
        Detail::checkSameSize(pointCloud->width(), pointCloud->height(), width(), height());
        m_colorTexture.setImage(pointCloud->colorsSRGB());
        // The parameter is moved only after both of its uses above, since it is empty after the
        // move.
        m_pointCloud = std::move(pointCloud);
        // Only marks the textures; the GL uploads happen in the next accessor calls on the render
        // thread.
        for(auto *texture : { &m_vertexTexture, &m_snrTexture, &m_normalTexture })
        {
            texture->needsUpload = true;
        }
    }

    std::size_t PointCloudTextures::width() const
    {
        return m_pointCloud->width();
    }

    std::size_t PointCloudTextures::height() const
    {
        return m_pointCloud->height();
    }

    ColorImageTexture &PointCloudTextures::colorImageTexture()
    {
        return m_colorTexture;
    }

    std::uint32_t PointCloudTextures::vertexTexture()
    {
        // Passes this object so that a new texture is sized from the cloud held now.
        return upload(m_vertexTexture.name, m_vertexTexture.needsUpload, *this, *m_pointCloud, vertexFormat);
    }

    std::uint32_t PointCloudTextures::snrTexture()
    {
        return upload(m_snrTexture.name, m_snrTexture.needsUpload, *this, *m_pointCloud, snrFormat);
    }

    std::uint32_t PointCloudTextures::normalTexture()
    {
        return upload(m_normalTexture.name, m_normalTexture.needsUpload, *this, *m_pointCloud, normalFormat);
    }

    void PointCloudTextures::createTexture(std::uint32_t &texture,
                                           std::int32_t internalFormat,
                                           std::uint32_t format,
                                           std::uint32_t type) const
    {
        // Takes its size from the held cloud, cast to GLsizei as GL requires.
        RenderGL::createTexture(texture, internalFormat, format, type, static_cast<GLsizei>(width()),
                                static_cast<GLsizei>(height()));
    }
} // namespace Yarvo::RenderGL
