#pragma once

// Only for the renderer's own .cpp files: runs a GL call and throws GLError when glGetError reports
// anything afterwards. The message quotes the call as written, so the source text is the message.
#define YARVO_GL_CHECKED(call)                                                                          \
    do                                                                                                  \
    {                                                                                                   \
        call;                                                                                           \
        ::Yarvo::RenderGL::Detail::throwOnGLError("\"" #call "\" failed!");                            \
    } while(false)

namespace Yarvo::RenderGL::Detail
{
    /// Throws GLError with the message when a GL error is pending (and so clears it).
    void throwOnGLError(const char *message);
} // namespace Yarvo::RenderGL::Detail
