#pragma once

#include <cstdint>
#include <string>

namespace Yarvo::RenderGL
{
    /// "GL_INVALID_ENUM" and the like; "Unknown GL_ERROR { <code> }" for a code GL does not define.
    std::string glErrorName(std::uint32_t errorCode);

    /// "GL_VERTEX_SHADER" and the like; "Unknown GL_SHADER_TYPE { <type> }" otherwise.
    std::string shaderTypeName(std::uint32_t shaderType);
} // namespace Yarvo::RenderGL
