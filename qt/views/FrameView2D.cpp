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
        m_currentFrame = std::move(frame);
        emit currentFrameChanged();
    }
} // namespace YarvoQt
