/*
 * Builds the renderer's exception texts by appending a readable form of a GL or GLEW error code to
 * the caller's message.
 */
#include "rendergl/Exceptions.h"

#include "rendergl/GLNames.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL::Exceptions
{
    GLError::GLError(const std::string &message, std::uint32_t errorCode)
        : Runtime{ message + " (OpenGL error: " + glErrorName(errorCode) + ")" }
    {}

    namespace
    {
        std::string glewErrorText(std::uint32_t glewErrorCode)
        {
            const auto *text = glewGetErrorString(glewErrorCode);
            // GLEW returns its text as unsigned bytes, hence the cast; a null result becomes an
            // empty string rather than reaching the std::string constructor.
            return text == nullptr ? std::string{} : std::string{ reinterpret_cast<const char *>(text) };
        }
    } // namespace

    GLEWError::GLEWError(const std::string &message, std::uint32_t glewErrorCode)
        : Runtime{ message + " (GLEW error: " + glewErrorText(glewErrorCode) + ")" }
    {}
} // namespace Yarvo::RenderGL::Exceptions
