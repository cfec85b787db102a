#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

class QOpenGLContext;
class QOpenGLExtraFunctions;
class QOpenGLFramebufferObject;
class QOffscreenSurface;

namespace YarvoTest
{
    /// A current GL context of Qt's default (compatibility) format on an offscreen surface, as the
    /// render thread has one. Made through Qt, so this side never includes glew.h.
    class OffscreenGL
    {
    public:
        OffscreenGL();
        ~OffscreenGL();

        bool isValid() const;
        QOpenGLExtraFunctions &gl();

        /// What Qt Quick's state reset after a render leaves: no blending, depth test, program,
        /// vertex array or buffer bindings, texture unit 0.
        void resetState();
        /// Leaves GL_INVALID_ENUM pending, as unrelated GL work before a renderer's call could.
        void makeGLErrorPending();
        std::uint32_t pendingGLError();

        std::uint32_t boundArrayBuffer();
        std::uint32_t boundTexture2D(int unit);
        /// Binds nothing to GL_ARRAY_BUFFER and to GL_TEXTURE_2D of units 0 to 3, so that a test can
        /// see afterwards whether the renderer bound (and so uploaded) anything.
        void unbindBuffersAndTextures();
        /// How many shader and program names are alive among the first thousand.
        int liveShadersAndPrograms();

    private:
        std::unique_ptr<QOffscreenSurface> m_surface;
        std::unique_ptr<QOpenGLContext> m_context;
    };

    /// A colour and depth framebuffer that is bound while it lives, with its viewport set.
    class Framebuffer
    {
    public:
        Framebuffer(int width, int height);
        ~Framebuffer();

        /// The pixels with row 0 at the top.
        QImage read() const;

    private:
        std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    };

    /// Saves a read-back image into the test's working folder for a look by eye.
    void saveImage(const QImage &image, const char *name);
} // namespace YarvoTest
