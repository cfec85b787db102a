#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/frames/Frame3D.h"
#include "qt/frames/RangeF.h"
#include "qt/views/FrameViewBase.h"

#include "rendergl/PointCloudRenderer.h"

namespace YarvoQt
{
    class DepthViewSettings;

    /// The view of 3D frames, captured or opened. Its z range, which the depth colour map spans,
    /// follows the current frame's points, or the fixed range of its depth-view settings.
    class FrameView3D : public FrameViewBase
    {
        Q_OBJECT
        Q_PROPERTY(QObject *depthViewSettings READ depthViewSettings CONSTANT)
        Q_PROPERTY(YarvoQt::RangeF zRange READ zRange NOTIFY zRangeChanged)
        Q_PROPERTY(bool validZRange READ validZRange NOTIFY validZRangeChanged)
        Q_PROPERTY(QString zRangeProblem READ zRangeProblem NOTIFY zRangeProblemChanged)
        Q_PROPERTY(bool hasPointsInsideZRange READ hasPointsInsideZRange NOTIFY hasPointsInsideZRangeChanged)
        Q_PROPERTY(bool showRoi READ showRoi WRITE setShowRoi NOTIFY showRoiChanged)
        Q_PROPERTY(bool roiProvided READ roiProvided NOTIFY roiProvidedChanged)

    public:
        explicit FrameView3D(QObject *parent = nullptr);

        FrameBase *currentFrame() const override;
        Frame3D *currentFrame3D() const;

        /// GUI thread. After the signal the z range follows the new frame; then the previous frame
        /// is released through its deleter.
        void setCurrentFrame(ApiWrapperPtr<Frame3D> frame);

        FrameTextures textures() override;

        QObject *depthViewSettings() const;
        DepthViewSettings &depthViewSettingsObject() const;
        RangeF zRange() const;
        bool validZRange() const;
        /// Why the fixed range cannot be drawn (see fixedZRangeProblem); empty while it can, and
        /// while the range follows the frame.
        QString zRangeProblem() const;
        bool hasPointsInsideZRange() const;
        bool showRoi() const;
        void setShowRoi(bool show);
        /// Whether the current frame's settings have the region-of-interest box on.
        bool roiProvided() const;

        /// The box's 12 edges while it is provided, complete, shown and can be formed, over a frame
        /// with points; else empty. Render thread, GUI thread blocked.
        Yarvo::RenderGL::PointCloudRenderer::LineSegments roiBoxLines() const;

    signals:
        void zRangeChanged();
        void validZRangeChanged();
        void hasPointsInsideZRangeChanged();
        void showRoiChanged();
        void roiProvidedChanged();
        void zRangeProblemChanged();

    private:
        void updateZRange();

        ApiWrapperPtr<Frame3D> m_currentFrame;
        std::weak_ptr<Yarvo::RenderGL::PointCloudTextures> m_textureCache;
        DepthViewSettings *m_depthViewSettings;
        RangeF m_zRange;
        bool m_validZRange = false;
        QString m_zRangeProblem;
        bool m_hasPointsInsideZRange = false;
        bool m_showRoi = true;
    };

    /// What the user is told when the frame's region-of-interest box is on and complete but cannot
    /// be formed (its points do not span a parallelogram), so the frame is drawn without it; empty
    /// for any other frame.
    QString roiBoxProblem(const Frame3D &frame);
} // namespace YarvoQt
