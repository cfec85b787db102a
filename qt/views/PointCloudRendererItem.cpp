/*
 * Draws a 3D view's current frame in a Qt Quick framebuffer item. The GUI-side item owns the
 * camera, the arcball controller driving it, the mouse adapter feeding that controller, and the
 * display properties. Each setter and each mouse event that moves the camera calls update(). Qt
 * Quick then runs the renderer's synchronize while the GUI thread is blocked, and copyState
 * snapshots everything into the renderer. render() draws from that snapshot alone. Exceptions from
 * either phase become the item's error signal.
 */
#include "qt/views/PointCloudRendererItem.h"

#include "qt/application/AssignProperty.h"
#include "qt/frames/Frame3D.h"
#include "qt/frames/RangeF.h"
#include "qt/views/ArcballMouseAdapter.h"
#include "qt/views/ErrorSignalProxy.h"
#include "qt/views/FrameView3D.h"

#include "rendergl/ArcballController.h"
#include "rendergl/PointCloudRenderer.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/ViewCamera.h"
#include "sdk/common/Exception.h"

#include <QOpenGLFramebufferObject>
#include <QQuickWindow>

namespace YarvoQt
{
    namespace
    {
        // The renderer's colour codes: 0 the camera's colours, 1 the depth map, any other green.
        int rendererColorMode(PointCloudRendererItem::ColorMode colorMode)
        {
            // The enum's values do not match the renderer's codes. For example, DepthJet is 2 in
            // the enum but maps to renderer code 1.
            switch(colorMode)
            {
                case PointCloudRendererItem::Colors:
                    return 0;
                case PointCloudRendererItem::MonochromeGreen:
                    return 2;
                case PointCloudRendererItem::DepthJet:
                    return 1;
            }
            // This is reached only for a value outside the enum, such as an integer cast from QML.
            throw Yarvo::Exceptions::EnumOutOfRange{ colorMode };
        }

        int pointSizePixels(PointCloudRendererItem::PointSize pointSize)
        {
            if(pointSize < PointCloudRendererItem::SizeSmall || pointSize > PointCloudRendererItem::SizeLarge)
            {
                throw Yarvo::Exceptions::EnumOutOfRange{ pointSize };
            }
            // SizeSmall gives 1 pixel, SizeMedium 2 and SizeLarge 3.
            return static_cast<int>(pointSize) + 1;
        }

        class PointCloudItemRenderer : public QQuickFramebufferObject::Renderer
        {
        public:
            explicit PointCloudItemRenderer(const PointCloudRendererItem &item)
                : m_item{ item }
            {
                // Errors caught on the render thread leave through this proxy, which the renderer
                // owns, and surface as the item's error signal.
                QObject::connect(&m_errorProxy, &ErrorSignalProxy::error, &item, &PointCloudRendererItem::error);
            }

            void synchronize(QQuickFramebufferObject *) override
            {
                // Failures are caught and reported, so an exception does not propagate out of the
                // scene graph's synchronisation call.
                try
                {
                    copyState();
                }
                catch(const std::exception &e)
                {
                    reportError(e);
                }
            }

            void render() override
            {
                // Until a synchronisation has stored a window, there is nothing to draw with or
                // reset.
                if(m_window == nullptr)
                {
                    return;
                }
                try
                {
                    draw();
                }
                catch(const std::exception &e)
                {
                    reportError(e);
                }
                // This runs after every draw, including a failed one, so Qt Quick finds the OpenGL
                // state it expects.
                m_window->resetOpenGLState();
                // The first synchronisation came before the framebuffer, so it kept the default
                // camera: one more round draws the view without waiting for input.
                if(m_synchronizeAgain)
                {
                    m_synchronizeAgain = false;
                    // The Renderer's update() asks for another synchronise and render round. The
                    // second copyState then sees a framebuffer and takes the item's camera.
                    update();
                }
            }

            QOpenGLFramebufferObject *createFramebufferObject(const QSize &size) override
            {
                QOpenGLFramebufferObjectFormat format;
                // Qt's default framebuffer format has no depth or stencil attachment, so one is
                // requested here.
                format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
                return new QOpenGLFramebufferObject{ size, format };
            }

        private:
            void copyState()
            {
                FrameView3D &view = m_item.frameView3D();
                const FrameBase *frame = m_item.shownFrame();
                // Textures are only refetched when the tracker reports a new frame or view. A
                // frame's address could not tell this, because a freed frame's address can be
                // reused.
                if(m_frameChanges.takeChange(m_item))
                {
                    m_textures = nullptr;
                    // A null shown frame, meaning none or one over the texture limit, leaves the
                    // textures null, so draw() only clears.
                    if(frame != nullptr)
                    {
                        // The shared pointer keeps the textures alive while this renderer draws
                        // them, even after the view moves on.
                        m_textures = std::get<0>(view.textures());
                    }
                }
                m_clearColor = m_item.backgroundColor();
                m_colorMode = m_item.colorMode();
                m_pointSize = m_item.pointSize();
                m_meshEnabled = m_item.meshEnabled();
                m_roiLines = view.roiBoxLines();
                m_zRange = view.zRange();
                m_window = m_item.window();
                // Before the first framebuffer exists the default camera is kept, and another
                // round is scheduled.
                if(framebufferObject() != nullptr)
                {
                    m_viewCamera = m_item.viewCamera();
                }
                else
                {
                    m_synchronizeAgain = true;
                }
            }

            void draw()
            {
                m_renderer.setColorMode(rendererColorMode(m_colorMode));
                m_renderer.setMeshingEnabled(m_meshEnabled);
                m_renderer.setClearColor(static_cast<float>(m_clearColor.redF()),
                                         static_cast<float>(m_clearColor.greenF()),
                                         static_cast<float>(m_clearColor.blueF()));
                m_renderer.setRoiLineSegments(m_roiLines);
                // The size comes from the framebuffer, not the item, so the viewport matches the
                // surface actually drawn into.
                const auto width = static_cast<std::size_t>(framebufferObject()->width());
                const auto height = static_cast<std::size_t>(framebufferObject()->height());
                if(m_textures != nullptr)
                {
                    m_renderer.render({ *m_textures,
                                        m_viewCamera,
                                        width,
                                        height,
                                        m_zRange.min(),
                                        m_zRange.max(),
                                        pointSizePixels(m_pointSize) });
                }
                else
                {
                    // With no textures, the framebuffer is cleared to the background colour at its
                    // full size.
                    m_renderer.clear(width, height);
                }
            }

            void reportError(const std::exception &e)
            {
                emit m_errorProxy.error(QStringLiteral("PointCloudRendererItem: ")
                                        + QString::fromStdString(Yarvo::toString(e)));
            }

            const PointCloudRendererItem &m_item;
            FrameViewItem::FrameChangeTracker m_frameChanges;
            std::shared_ptr<Yarvo::RenderGL::PointCloudTextures> m_textures;
            QQuickWindow *m_window = nullptr;
            Yarvo::RenderGL::ViewCamera m_viewCamera;
            Yarvo::RenderGL::PointCloudRenderer m_renderer;
            RangeF m_zRange;
            QColor m_clearColor{ 0, 0, 0, 255 };
            PointCloudRendererItem::ColorMode m_colorMode = PointCloudRendererItem::Colors;
            PointCloudRendererItem::PointSize m_pointSize = PointCloudRendererItem::SizeSmall;
            bool m_meshEnabled = false;
            ErrorSignalProxy m_errorProxy;
            Yarvo::RenderGL::PointCloudRenderer::LineSegments m_roiLines;
            bool m_synchronizeAgain = false;
        };
    } // namespace

    // The initialisation order matters: the controller takes a reference to the camera and the
    // adapter a reference to the controller, and the members are declared in that order.
    PointCloudRendererItem::PointCloudRendererItem(QQuickItem *parent)
        : FrameViewItem{ parent }
        , m_viewCamera{ std::make_unique<Yarvo::RenderGL::ViewCamera>() }
        , m_arcballController{ std::make_unique<Yarvo::RenderGL::ArcballController>(*m_viewCamera) }
        , m_mouseAdapter{ std::make_unique<ArcballMouseAdapter>(*m_arcballController) }
    {
        // Z-range and region-of-interest changes only need a repaint. The renderer rereads both
        // from the view on its next synchronisation.
        connect(this, &FrameViewItem::frameViewZRangeChanged, this, &QQuickItem::update);
        connect(this, &FrameViewItem::showRoiChanged, this, &QQuickItem::update);
        setAcceptedMouseButtons(Qt::AllButtons);
        // An OpenGL framebuffer's origin is at the bottom left, so its image is flipped for Qt
        // Quick.
        setMirrorVertically(true);
    }

    PointCloudRendererItem::~PointCloudRendererItem()
    {
        // The members are released in dependency order: the adapter first, then the controller it
        // drives, then the camera both of them refer to.
        m_mouseAdapter.reset();
        m_arcballController.reset();
        m_viewCamera.reset();
    }

    QColor PointCloudRendererItem::backgroundColor() const
    {
        return m_backgroundColor;
    }

    void PointCloudRendererItem::setBackgroundColor(const QColor &color)
    {
        // A repaint is requested only when assignProperty returns true.
        if(assignProperty(this, m_backgroundColor, color, &PointCloudRendererItem::backgroundColorChanged))
        {
            update();
        }
    }

    PointCloudRendererItem::ColorMode PointCloudRendererItem::colorMode() const
    {
        return m_colorMode;
    }

    void PointCloudRendererItem::setColorMode(ColorMode colorMode)
    {
        if(assignProperty(this, m_colorMode, colorMode, &PointCloudRendererItem::colorModeChanged))
        {
            update();
        }
    }

    PointCloudRendererItem::PointSize PointCloudRendererItem::pointSize() const
    {
        return m_pointSize;
    }

    void PointCloudRendererItem::setPointSize(PointSize pointSize)
    {
        if(assignProperty(this, m_pointSize, pointSize, &PointCloudRendererItem::pointSizeChanged))
        {
            update();
        }
    }

    bool PointCloudRendererItem::meshEnabled() const
    {
        return m_meshEnabled;
    }

    void PointCloudRendererItem::setMeshEnabled(bool meshEnabled)
    {
        if(assignProperty(this, m_meshEnabled, meshEnabled, &PointCloudRendererItem::meshEnabledChanged))
        {
            update();
        }
    }

    const Yarvo::RenderGL::ViewCamera &PointCloudRendererItem::viewCamera() const
    {
        return *m_viewCamera;
    }

    FrameView3D &PointCloudRendererItem::frameView3D() const
    {
        // A null view and a non-3D view both give null here, and both throw.
        auto *view = qobject_cast<FrameView3D *>(frameView());
        if(view == nullptr)
        {
            throw Yarvo::Exceptions::Logic{ "Internal error: frameView() is not a FrameView3D object!" };
        }
        return *view;
    }

    void PointCloudRendererItem::resetView()
    {
        // Called from QML, which no exception may unwind through: a wrong view is reported as
        // the item's error, which QML treats as fatal.
        try
        {
            const FrameView3D &view = frameView3D();
            // Without a current 3D frame the camera stays put, but the item still repaints below.
            if(const Frame3D *frame = view.currentFrame3D())
            {
                m_viewCamera->lookFromOrigin(frame->pointCloudCenter());
            }
        }
        catch(const std::exception &e)
        {
            emit error(QStringLiteral("PointCloudRendererItem: ") + QString::fromStdString(Yarvo::toString(e)));
        }
        update();
    }

    QQuickFramebufferObject::Renderer *PointCloudRendererItem::createRenderer() const
    {
        return new PointCloudItemRenderer{ *this };
    }

    void PointCloudRendererItem::onCurrentFrameChanged()
    {
        update();
    }

    QSize PointCloudRendererItem::viewSize() const
    {
        // Fractional item sizes are truncated to whole pixels for the adapter.
        return { static_cast<int>(width()), static_cast<int>(height()) };
    }

    void PointCloudRendererItem::mousePressEvent(QMouseEvent *event)
    {
        // Pressing the item gives it focus before the press reaches the adapter.
        if(!hasFocus())
        {
            setFocus(true);
        }
        m_mouseAdapter->press(*event, viewSize());
    }

    void PointCloudRendererItem::mouseMoveEvent(QMouseEvent *event)
    {
        // The item repaints only when the adapter reports that the camera moved.
        if(m_mouseAdapter->move(*event, viewSize()))
        {
            update();
        }
    }

    void PointCloudRendererItem::mouseReleaseEvent(QMouseEvent *event)
    {
        m_mouseAdapter->release(*event);
    }

    void PointCloudRendererItem::mouseUngrabEvent()
    {
        // Losing the mouse grab cancels the gesture, so a drag does not go on after another item
        // takes the mouse.
        m_mouseAdapter->cancel();
    }

    void PointCloudRendererItem::wheelEvent(QWheelEvent *event)
    {
        m_mouseAdapter->wheel(*event);
        // The item always repaints, even when the controller ignored the step during a rotation.
        update();
    }
} // namespace YarvoQt
