/*
 * Implements the offscreen GL fixture: a Qt surface and context made current in the constructor,
 * probes that query or disturb GL state through Qt's function table, and a framebuffer object that
 * stays bound for its lifetime. Tests construct OffscreenGL first and Framebuffer objects after
 * it, because Framebuffer reaches the context only through QOpenGLContext::currentContext().
 */
#include "tests/rendergl/OffscreenGL.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>

namespace YarvoTest
{
    OffscreenGL::OffscreenGL()
        : m_surface{ std::make_unique<QOffscreenSurface>() }
        , m_context{ std::make_unique<QOpenGLContext>() }
    {
        // The surface must exist before makeCurrent. The context is made current only if it was
        // created, so isValid can report a failed setup instead of the fixture failing here.
        m_surface->create();
        if(m_context->create())
        {
            m_context->makeCurrent(m_surface.get());
        }
    }

    OffscreenGL::~OffscreenGL()
    {
        m_context->doneCurrent();
    }

    bool OffscreenGL::isValid() const
    {
        // A valid context that is not current on this thread still counts as unusable.
        return m_context->isValid() && QOpenGLContext::currentContext() == m_context.get();
    }

    QOpenGLExtraFunctions &OffscreenGL::gl()
    {
        return *m_context->extraFunctions();
    }

    void OffscreenGL::resetState()
    {
        auto &f = gl();
        f.glDisable(GL_BLEND);
        f.glDisable(GL_DEPTH_TEST);
        f.glDisable(GL_LINE_SMOOTH);
        f.glUseProgram(0);
        f.glBindVertexArray(0);
        f.glBindBuffer(GL_ARRAY_BUFFER, 0);
        f.glActiveTexture(GL_TEXTURE0);
    }

    void OffscreenGL::makeGLErrorPending()
    {
        // Enabling a value that is not a capability records GL_INVALID_ENUM and leaves that error
        // queued for the next glGetError.
        gl().glEnable(0x1234);
    }

    std::uint32_t OffscreenGL::pendingGLError()
    {
        // glGetError also clears the error it returns, so a second call sees the next queued
        // error, if any.
        return gl().glGetError();
    }

    std::uint32_t OffscreenGL::boundArrayBuffer()
    {
        GLint name = 0;
        gl().glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &name);
        return static_cast<std::uint32_t>(name);
    }

    std::uint32_t OffscreenGL::boundTexture2D(int unit)
    {
        GLint name = 0;
        // Switches to the requested unit to read its binding, then back to unit 0, so every call
        // leaves unit 0 active whichever unit was active before.
        gl().glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        gl().glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        gl().glActiveTexture(GL_TEXTURE0);
        return static_cast<std::uint32_t>(name);
    }

    void OffscreenGL::unbindBuffersAndTextures()
    {
        gl().glBindBuffer(GL_ARRAY_BUFFER, 0);
        // Counting down ends on unit 0, leaving it active just as resetState does.
        for(int unit = 3; unit >= 0; --unit)
        {
            gl().glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            gl().glBindTexture(GL_TEXTURE_2D, 0);
        }
    }

    int OffscreenGL::liveShadersAndPrograms()
    {
        int live = 0;
        // Probes names 1 to 1000 one at a time; names above that range are not counted.
        for(GLuint name = 1; name <= 1000; ++name)
        {
            live += (gl().glIsShader(name) ? 1 : 0) + (gl().glIsProgram(name) ? 1 : 0);
        }
        return live;
    }

    Framebuffer::Framebuffer(int width, int height)
        : m_fbo{ std::make_unique<QOpenGLFramebufferObject>(width, height,
                                                            QOpenGLFramebufferObject::CombinedDepthStencil) }
    {
        m_fbo->bind();
        // The viewport must match the new target, otherwise drawing would use the size of whatever
        // target was drawn to before.
        QOpenGLContext::currentContext()->functions()->glViewport(0, 0, width, height);
    }

    Framebuffer::~Framebuffer()
    {
        m_fbo->release();
    }

    QImage Framebuffer::read() const
    {
        // Passing true makes Qt flip GL's bottom-up rows, so row 0 is the top of the image.
        return m_fbo->toImage(true);
    }

    void saveImage(const QImage &image, const char *name)
    {
        // The file name is the given name plus .png, relative to the working folder.
        image.save(QString::fromUtf8(name) + ".png");
    }
} // namespace YarvoTest
