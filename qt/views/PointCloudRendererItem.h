#pragma once

#include "qt/views/FrameViewItem.h"

#include <QColor>

#include <memory>

namespace Yarvo::RenderGL
{
    class ArcballController;
    class ViewCamera;
} // namespace Yarvo::RenderGL

namespace YarvoQt
{
    class ArcballMouseAdapter;
    class FrameView3D;

    /// QML "PointCloudRenderer": the current 3D frame of a 3D view as points or a mesh, with the
    /// region-of-interest box, which the user orbits, pans and zooms with the mouse.
    class PointCloudRendererItem : public FrameViewItem
    {
        Q_OBJECT
        Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
        Q_PROPERTY(ColorMode colorMode READ colorMode WRITE setColorMode NOTIFY colorModeChanged)
        Q_PROPERTY(PointSize pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)
        Q_PROPERTY(bool meshEnabled READ meshEnabled WRITE setMeshEnabled NOTIFY meshEnabledChanged)

    public:
        enum ColorMode
        {
            Colors = 0,
            MonochromeGreen = 1,
            DepthJet = 2,
        };
        Q_ENUM(ColorMode)

        enum PointSize
        {
            SizeSmall = 0,
            SizeMedium = 1,
            SizeLarge = 2,
        };
        Q_ENUM(PointSize)

        explicit PointCloudRendererItem(QQuickItem *parent = nullptr);
        ~PointCloudRendererItem() override;

        QColor backgroundColor() const;
        void setBackgroundColor(const QColor &color);
        ColorMode colorMode() const;
        void setColorMode(ColorMode colorMode);
        PointSize pointSize() const;
        void setPointSize(PointSize pointSize);
        bool meshEnabled() const;
        void setMeshEnabled(bool meshEnabled);

        const Yarvo::RenderGL::ViewCamera &viewCamera() const;

        /// Throws Yarvo::Exceptions::Logic when the frame view is not a 3D view.
        FrameView3D &frameView3D() const;

        /// Looks at the current frame's centre from the camera; a repaint in any case.
        Q_INVOKABLE void resetView();

        Renderer *createRenderer() const override;

    signals:
        void backgroundColorChanged();
        void colorModeChanged();
        void pointSizeChanged();
        void meshEnabledChanged();
        void error(QString error);

    protected:
        void onCurrentFrameChanged() override;
        void mousePressEvent(QMouseEvent *event) override;
        void mouseMoveEvent(QMouseEvent *event) override;
        void mouseReleaseEvent(QMouseEvent *event) override;
        void mouseUngrabEvent() override;
        void wheelEvent(QWheelEvent *event) override;

    private:
        QSize viewSize() const;

        std::unique_ptr<Yarvo::RenderGL::ViewCamera> m_viewCamera;
        std::unique_ptr<Yarvo::RenderGL::ArcballController> m_arcballController;
        std::unique_ptr<ArcballMouseAdapter> m_mouseAdapter;
        QColor m_backgroundColor{ 0, 0, 0, 255 };
        ColorMode m_colorMode = Colors;
        PointSize m_pointSize = SizeSmall;
        bool m_meshEnabled = false;
    };
} // namespace YarvoQt
