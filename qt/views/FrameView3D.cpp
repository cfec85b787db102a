#include "qt/views/FrameView3D.h"

namespace YarvoQt
{
    FrameBase *FrameView3D::currentFrame() const
    {
        return m_currentFrame.get();
    }

    Frame3D *FrameView3D::currentFrame3D() const
    {
        return m_currentFrame.get();
    }

    void FrameView3D::setCurrentFrame(ApiWrapperPtr<Frame3D> frame)
    {
        m_currentFrame = std::move(frame);
        emit currentFrameChanged();
        updateZRange();
    }

    RangeF FrameView3D::zRange() const
    {
        return m_zRange;
    }

    bool FrameView3D::validZRange() const
    {
        return m_validZRange;
    }

    bool FrameView3D::hasPointsInsideZRange() const
    {
        return m_hasPointsInsideZRange;
    }

    bool FrameView3D::showRoi() const
    {
        return m_showRoi;
    }

    void FrameView3D::setShowRoi(bool show)
    {
        if(show != m_showRoi)
        {
            m_showRoi = show;
            emit showRoiChanged();
        }
    }

    void FrameView3D::updateZRange()
    {
        const Frame3D *frame = m_currentFrame.get();
        const RangeF range = frame != nullptr && frame->hasValidPoints() ? frame->zRange() : RangeF{};
        if(range != m_zRange)
        {
            m_zRange = range;
            emit zRangeChanged();
        }
        // False when either bound is NaN.
        const bool valid = m_zRange.min() < m_zRange.max();
        if(valid != m_validZRange)
        {
            m_validZRange = valid;
            emit validZRangeChanged();
        }
        const bool inside = frame != nullptr && frame->zRange().max() >= m_zRange.min()
                            && frame->zRange().min() <= m_zRange.max();
        if(inside != m_hasPointsInsideZRange)
        {
            m_hasPointsInsideZRange = inside;
            emit hasPointsInsideZRangeChanged();
        }
    }
} // namespace YarvoQt
