/*
 * Draws one image of the current frame (colour, depth, signal-to-noise or normal) into a Qt Quick
 * framebuffer item. The item lives on the GUI thread; its renderer lives on the render thread and,
 * in synchronize, copies everything it needs while the GUI thread is blocked: the 3D view's z
 * range, new textures when the frame changed, the image type and the window. render then draws
 * only from those copies. Failures in either step go through an ErrorSignalProxy to the item's
 * error signal.
 */
#include "qt/views/CameraImageItem.h"

#include "qt/application/AssignProperty.h"
#include "qt/frames/FrameBase.h"
#include "qt/frames/RangeF.h"
#include "qt/views/ErrorSignalProxy.h"
#include "qt/views/FrameTextures.h"
#include "qt/views/FrameView3D.h"
#include "qt/views/FrameViewBase.h"

#include "rendergl/ImageRenderer.h"
#include "sdk/common/Exception.h"

#include <QQuickWindow>

namespace YarvoQt
{
    namespace
    {
        class CameraImageRenderer : public QQuickFramebufferObject::Renderer
        {
        public:
            explicit CameraImageRenderer(const CameraImageItem &item)
                : m_item{ item }
            {
                // The proxy is made on the render thread and the item lives on the GUI thread, so
                // this automatic connection delivers each error queued, on the GUI thread.
                QObject::connect(&m_errorProxy, &ErrorSignalProxy::error, &item, &CameraImageItem::error);
            }

            void synchronize(QQuickFramebufferObject *) override
            {
                FrameViewBase *view = m_item.frameView();
                const FrameBase *frame = m_item.shownFrame();
                // Only a 3D view has a z range; with any other view m_zRange keeps its last value.
                if(const auto *view3D = qobject_cast<const FrameView3D *>(view))
                {
                    // A range the view refuses colours nothing: the renderer draws no depth over
                    // a range without width.
                    m_zRange = view3D->validZRange() ? view3D->zRange() : RangeF{};
                }
                // Textures are fetched again only when the tracker reports a frame change;
                // otherwise the ones from the previous synchronize are drawn again.
                if(m_frameChanges.takeChange(m_item))
                {
                    // Cleared before the fetch, so a missing frame or a failed fetch leaves
                    // nothing to draw, and render returns early instead of showing the old frame.
                    m_textures = {};
                    try
                    {
                        if(frame != nullptr)
                        {
                            // Called here because the view expects textures() on the render thread
                            // while the GUI thread is blocked, which holds during synchronize.
                            m_textures = view->textures();
                        }
                    }
                    catch(const std::exception &e)
                    {
                        reportError(e);
                    }
                }
                m_type = m_item.type();
                m_window = m_item.window();
            }

            void render() override
            {
                // Without textures or a window there is nothing to draw and no GL state to reset.
                if(!hasTextures(m_textures) || m_window == nullptr)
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
                // Runs after a failed draw too, so Qt Quick's own rendering finds the OpenGL state
                // it expects.
                m_window->resetOpenGLState();
            }

        private:
            void reportError(const std::exception &e)
            {
                emit m_errorProxy.error(QStringLiteral("CameraImageItem: ") + QString::fromStdString(Yarvo::toString(e)));
            }

            void draw()
            {
                // Colour works for 2D and 3D frames; the other three need 3D textures, and
                // pointCloudTextures throws UnexpectedTexturesIndex for a 2D frame, which render
                // catches and reports.
                switch(m_type)
                {
                    case CameraImageItem::Color:
                        m_imageRenderer.renderColorImage(colorImageTexture(m_textures));
                        return;
                    case CameraImageItem::Depth:
                    case CameraImageItem::Snr:
                    case CameraImageItem::Normal:
                        // The enum's value (1, 2 or 3) is passed on as the image mode, together
                        // with the z range copied in synchronize.
                        m_imageRenderer.renderCameraImage(pointCloudTextures(m_textures),
                                                          static_cast<int>(m_type),
                                                          m_zRange.min(),
                                                          m_zRange.max());
                        return;
                }
                // Reached only for a value outside the enum; render catches it and reports it like
                // any other failure.
                throw Yarvo::Exceptions::EnumOutOfRange{ m_type };
            }

            // Read only in synchronize, while the GUI thread is blocked, so the item's state is
            // never read while it is changing.
            const CameraImageItem &m_item;
            QQuickWindow *m_window = nullptr;
            FrameViewItem::FrameChangeTracker m_frameChanges;
            FrameTextures m_textures;
            CameraImageItem::Type m_type = CameraImageItem::Color;
            Yarvo::RenderGL::ImageRenderer m_imageRenderer;
            RangeF m_zRange;
            ErrorSignalProxy m_errorProxy;
        };
    } // namespace

    CameraImageItem::CameraImageItem(QQuickItem *parent)
        : FrameViewItem{ parent }
    {
        setMirrorVertically(true);
        // Magnified images show their pixels.
        setSmooth(false);
        // Only the Depth image is repainted when the view's z range changes.
        connect(this, &FrameViewItem::frameViewZRangeChanged, this, [this] {
            if(m_type == Depth)
            {
                update();
            }
        });
    }

    CameraImageItem::Type CameraImageItem::type() const
    {
        return m_type;
    }

    void CameraImageItem::setType(Type type)
    {
        // Repaints only when assignProperty reports that the type changed.
        if(assignProperty(this, m_type, type, &CameraImageItem::typeChanged))
        {
            update();
        }
    }

    QQuickFramebufferObject::Renderer *CameraImageItem::createRenderer() const
    {
        return new CameraImageRenderer{ *this };
    }

    // The natural size is the frame's pixel size, so at that size one framebuffer pixel shows one
    // image pixel; without a frame it is 0 by 0.
    void CameraImageItem::onCurrentFrameChanged()
    {
        if(const FrameBase *frame = shownFrame())
        {
            setImplicitSize(frame->width(), frame->height());
        }
        else
        {
            setImplicitSize(0, 0);
        }
        update();
    }
} // namespace YarvoQt
