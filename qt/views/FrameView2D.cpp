/*
 * Holds the current 2D frame and turns its sRGB image into a colour texture, reusing the last
 * texture while a renderer still holds it.
 */
#include "qt/views/FrameView2D.h"

namespace YarvoQt
{
    FrameBase *FrameView2D::currentFrame() const
    {
        return m_currentFrame.get();
    }

    Frame2D *FrameView2D::currentFrame2D() const
    {
        return m_currentFrame.get();
    }

    void FrameView2D::setCurrentFrame(ApiWrapperPtr<Frame2D> frame)
    {
        // Kept in a local, so the previous frame is released only when the function returns, after
        // currentFrameChanged.
        const ApiWrapperPtr<Frame2D> previous = replaceCurrentFrame(m_currentFrame, std::move(frame));
    }

    FrameTextures FrameView2D::textures()
    {
        if(!m_currentFrame)
        {
            // {} holds a null pointer, so hasTextures reads false.
            return {};
        }
        const auto &image = m_currentFrame->imageSRGB();
        auto texture = m_textureCache.lock();
        // The cache hits only while some renderer still owns the texture and its size matches; the
        // new image is then uploaded into the same texture.
        if(texture && texture->width() == image.width() && texture->height() == image.height())
        {
            texture->setImage(image);
            return texture;
        }
        texture = std::make_shared<Yarvo::RenderGL::ColorImageTexture>(image);
        m_textureCache = texture;
        return texture;
    }
} // namespace YarvoQt
