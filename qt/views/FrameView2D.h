#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/frames/Frame2D.h"
#include "qt/views/FrameViewBase.h"

namespace YarvoQt
{
    /// The view of 2D captures.
    class FrameView2D : public FrameViewBase
    {
        Q_OBJECT

    public:
        using FrameViewBase::FrameViewBase;

        FrameBase *currentFrame() const override;
        Frame2D *currentFrame2D() const;

        /// GUI thread. The previous frame is released through its deleter after the signal.
        void setCurrentFrame(ApiWrapperPtr<Frame2D> frame);

        FrameTextures textures() override;

    private:
        ApiWrapperPtr<Frame2D> m_currentFrame;
        std::weak_ptr<Yarvo::RenderGL::ColorImageTexture> m_textureCache;
    };
} // namespace YarvoQt
