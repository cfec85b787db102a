/*
 * Asks the OpenGL driver once for its largest texture side, checks frames against it, and words
 * the message for frames that exceed it.
 */
#include "qt/views/TextureLimit.h"

#include "qt/frames/FrameBase.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <limits>

namespace YarvoQt
{
    namespace
    {
        constexpr int noLimit = std::numeric_limits<int>::max();

        int askCurrentContext(QOpenGLContext &context)
        {
            GLint size = 0;
            context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
            // A failed or empty query leaves 0, which is read as no limit.
            return size > 0 ? size : noLimit;
        }

        int askDriver()
        {
            if(QOpenGLContext *current = QOpenGLContext::currentContext())
            {
                return askCurrentContext(*current);
            }
            // OpenGL contexts need a GUI application, so without one there is nothing to ask.
            if(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
            {
                return noLimit;
            }
            QOffscreenSurface surface;
            surface.create();
            QOpenGLContext context;
            // The temporary context is current only for the query and is released before it is
            // destroyed.
            if(!context.create() || !context.makeCurrent(&surface))
            {
                return noLimit;
            }
            const int size = askCurrentContext(context);
            context.doneCurrent();
            return size;
        }
    } // namespace

    int maxTextureSize()
    {
        // A static local caches the first answer, so later calls from other threads or contexts
        // get the same value.
        static const int size = askDriver();
        return size;
    }

    bool fitsTextureLimit(const FrameBase &frame)
    {
        // Example: with a limit of 16384, a frame of 20000 x 100 does not fit.
        return frame.width() <= maxTextureSize() && frame.height() <= maxTextureSize();
    }

    QString tooLargeToShowMessage(const FrameBase &frame)
    {
        return QStringLiteral("The frame of %1 x %2 pixels is too large to show: the graphics driver draws at most "
                              "%3 pixels on a side. The frame can still be saved and exported.")
            .arg(frame.width())
            .arg(frame.height())
            .arg(maxTextureSize());
    }
} // namespace YarvoQt
