/*
 * Turns a pending GL error flag into a GLError; glGetError returns one recorded flag per call and
 * clears it.
 */
#include "rendergl/GLCheck.h"

#include "rendergl/Exceptions.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL::Detail
{
    void throwOnGLError(const char *message)
    {
        const GLenum error = glGetError();
        if(error != GL_NO_ERROR)
        {
            throw Exceptions::GLError{ message, error };
        }
    }
} // namespace Yarvo::RenderGL::Detail
