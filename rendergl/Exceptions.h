#pragma once

#include "sdk/common/Exception.h"

#include <cstdint>
#include <string>

namespace Yarvo::RenderGL::Exceptions
{
    /// Any failure of the renderer.
    class Runtime : public Yarvo::Exception
    {
    public:
        using Yarvo::Exception::Exception;
    };

    /// A GL call reported an error; the text names the error code.
    class GLError : public Runtime
    {
    public:
        GLError(const std::string &message, std::uint32_t errorCode);
    };

    /// GLEW could not load the GL entry points; the text is GLEW's own.
    class GLEWError : public Runtime
    {
    public:
        GLEWError(const std::string &message, std::uint32_t glewErrorCode);
    };
} // namespace Yarvo::RenderGL::Exceptions
