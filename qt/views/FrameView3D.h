#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/frames/Frame3D.h"
#include "qt/frames/RangeF.h"
#include "qt/views/FrameViewBase.h"

namespace YarvoQt
{
    /// The view of 3D frames, captured or opened. Its z range, which the depth colour map spans,
    /// follows the current frame's points.
    class FrameView3D : public FrameViewBase
    {
        Q_OBJECT
        Q_PROPERTY(YarvoQt::RangeF zRange READ zRange NOTIFY zRangeChanged)
        Q_PROPERTY(bool validZRange READ validZRange NOTIFY validZRangeChanged)
        Q_PROPERTY(bool hasPointsInsideZRange READ hasPointsInsideZRange NOTIFY hasPointsInsideZRangeChanged)
        Q_PROPERTY(bool showRoi READ showRoi WRITE setShowRoi NOTIFY showRoiChanged)

    public:
        using FrameViewBase::FrameViewBase;

        FrameBase *currentFrame() const override;
        Frame3D *currentFrame3D() const;

        /// GUI thread. The previous frame is released through its deleter before the signal; then
        /// the z range follows the new frame.
        void setCurrentFrame(ApiWrapperPtr<Frame3D> frame);

        RangeF zRange() const;
        bool validZRange() const;
        bool hasPointsInsideZRange() const;
        bool showRoi() const;
        void setShowRoi(bool show);

    signals:
        void zRangeChanged();
        void validZRangeChanged();
        void hasPointsInsideZRangeChanged();
        void showRoiChanged();

    private:
        void updateZRange();

        ApiWrapperPtr<Frame3D> m_currentFrame;
        RangeF m_zRange;
        bool m_validZRange = false;
        bool m_hasPointsInsideZRange = false;
        bool m_showRoi = true;
    };
} // namespace YarvoQt
