/*
 * Checks in a fixed order: GLEW loading, then any GL error left pending, then the version flag,
 * which glewInit fills in.
 */
#include "rendergl/Glew.h"

#include "rendergl/Exceptions.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL
{
    void initializeGlew()
    {
        const GLenum result = glewInit();
        if(result != GLEW_OK)
        {
            throw Exceptions::GLEWError{ "Failed to initialize GLEW.", result };
        }
        // Reading the flag here also clears it, so the first checked GL call later is not blamed
        // for it.
        const GLenum error = glGetError();
        if(error != GL_NO_ERROR)
        {
            throw Exceptions::GLError{ "OpenGL error occurred after glewInit", error };
        }
        if(!GLEW_VERSION_3_0)
        {
            throw Exceptions::Runtime{ "OpenGL 3.0 or higher is required in order to run this program. Please "
                                       "download and install the newest graphics card driver from your vendor's "
                                       "webpage." };
        }
    }
} // namespace Yarvo::RenderGL
