/*
 * Supplies the create and destroy calls that GLObject forwards to for each kind of GL object. They
 * need a current context with the GL entry points loaded.
 */
#include "rendergl/GLObject.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL::Detail
{
    std::uint32_t BufferKind::create()
    {
        GLuint name = 0;
        glGenBuffers(1, &name);
        return name;
    }

    void BufferKind::destroy(std::uint32_t name) noexcept
    {
        // The name is a by-value copy, so its address serves as the one-element array the call
        // expects.
        glDeleteBuffers(1, &name);
    }

    std::uint32_t VertexArrayKind::create()
    {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        return name;
    }

    void VertexArrayKind::destroy(std::uint32_t name) noexcept
    {
        glDeleteVertexArrays(1, &name);
    }

    std::uint32_t TextureKind::create()
    {
        GLuint name = 0;
        glGenTextures(1, &name);
        return name;
    }

    void TextureKind::destroy(std::uint32_t name) noexcept
    {
        glDeleteTextures(1, &name);
    }

    std::uint32_t ShaderKind::create(std::uint32_t shaderType)
    {
        // Unlike the generator calls, this returns the name directly; a failed creation gives 0,
        // which GLObject treats as no object.
        return glCreateShader(shaderType);
    }

    void ShaderKind::destroy(std::uint32_t name) noexcept
    {
        glDeleteShader(name);
    }

    std::uint32_t ProgramKind::create()
    {
        return glCreateProgram();
    }

    void ProgramKind::destroy(std::uint32_t name) noexcept
    {
        glDeleteProgram(name);
    }
} // namespace Yarvo::RenderGL::Detail
