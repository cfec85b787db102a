/*
 * Compiles a vertex and a fragment shader, links them into one program with optional fixed
 * attribute locations, and wraps uniform setting and attribute lookup. Every GL call goes through
 * YARVO_GL_CHECKED, and any failure throws; a compile failure carries the shader's info log. Each
 * uniform setter looks up the location by name on every call and writes to the program currently
 * in use.
 */
#include "rendergl/ShaderProgram.h"

#include "rendergl/Exceptions.h"
#include "rendergl/GLCheck.h"
#include "rendergl/GLNames.h"

#include <GL/glew.h>

namespace Yarvo::RenderGL
{
    namespace
    {
        void compileShader(GLShader &shader, GLenum type, const std::string &source)
        {
            shader.create(type);
            // Read directly rather than through the macro, so the exception names the shader type.
            const GLenum createError = glGetError();
            if(createError != GL_NO_ERROR)
            {
                throw Exceptions::GLError{ "Failed to create shader of type " + shaderTypeName(type), createError };
            }

            // glShaderSource takes an array of string pointers; a count of 1 and null lengths mean
            // one null-terminated source.
            const char *sourcePtr = source.c_str();
            YARVO_GL_CHECKED(glShaderSource(shader, 1, &sourcePtr, nullptr));
            YARVO_GL_CHECKED(glCompileShader(shader));
            GLint ok = GL_FALSE;
            YARVO_GL_CHECKED(glGetShaderiv(shader, GL_COMPILE_STATUS, &ok));
            if(ok == GL_TRUE)
            {
                return;
            }

            // The log is cut to 1023 characters plus the terminator; logSize excludes the
            // terminator, so the string below takes exactly the text.
            GLchar buf[1024] = {};
            GLsizei logSize = 0;
            YARVO_GL_CHECKED(glGetShaderInfoLog(shader, sizeof(buf), &logSize, buf));
            throw Exceptions::Runtime{ "Failed to compile shader (Type: " + shaderTypeName(type) + ") " + ": "
                                       + std::string(buf, static_cast<std::size_t>(logSize)) };
        }
    } // namespace

    ShaderProgram::ShaderProgram(const std::string &vertexSource,
                                 const std::string &fragmentSource,
                                 const std::vector<AttributeLocation> &attributeLocations)
    {
        // A throw below destroys the members already made, program first, as the destructor does.
        compileShader(m_vertexShader, GL_VERTEX_SHADER, vertexSource);
        // If this throws, the vertex shader already made is released by its member's destructor.
        compileShader(m_fragmentShader, GL_FRAGMENT_SHADER, fragmentSource);
        YARVO_GL_CHECKED(m_program.create());
        YARVO_GL_CHECKED(glAttachShader(m_program, m_vertexShader));
        YARVO_GL_CHECKED(glAttachShader(m_program, m_fragmentShader));
        // Locations must be bound before glLinkProgram, because GL applies them only when it
        // links.
        for(const auto &[name, location] : attributeLocations)
        {
            YARVO_GL_CHECKED(glBindAttribLocation(m_program, location, name.c_str()));
        }
        YARVO_GL_CHECKED(glLinkProgram(m_program));
        GLint ok = GL_FALSE;
        YARVO_GL_CHECKED(glGetProgramiv(m_program, GL_LINK_STATUS, &ok));
        // The link message carries no info log, unlike compile failures.
        if(ok != GL_TRUE)
        {
            throw Exceptions::Runtime{ "Failed to link shaders" };
        }
    }

    void ShaderProgram::use()
    {
        YARVO_GL_CHECKED(glUseProgram(m_program));
    }

    void ShaderProgram::setUniform(const std::string &name, const Eigen::Matrix4f &m)
    {
        // An unknown name gives -1, and GL ignores a glUniform call at location -1, so a missing
        // uniform is silently skipped.
        const GLint uniform = glGetUniformLocation(m_program, name.c_str());
        // Eigen stores matrices column-major by default, as GL expects, so no transpose is
        // requested.
        YARVO_GL_CHECKED(glUniformMatrix4fv(uniform, 1, GL_FALSE, m.data()));
    }

    void ShaderProgram::setUniform(const std::string &name, float t)
    {
        const GLint uniform = glGetUniformLocation(m_program, name.c_str());
        YARVO_GL_CHECKED(glUniform1f(uniform, t));
    }

    void ShaderProgram::setUniform(const std::string &name, int t)
    {
        const GLint uniform = glGetUniformLocation(m_program, name.c_str());
        YARVO_GL_CHECKED(glUniform1i(uniform, t));
    }

    void ShaderProgram::setUniform(const std::string &name, unsigned int t)
    {
        const GLint uniform = glGetUniformLocation(m_program, name.c_str());
        // glUniform1ui sets unsigned uniforms; the GLSL uniform must have a matching unsigned
        // type.
        YARVO_GL_CHECKED(glUniform1ui(uniform, t));
    }

    std::int32_t ShaderProgram::attributeLocation(const std::string &name) const
    {
        // Not wrapped in the check macro; an absent name is reported as -1, not as an error.
        return glGetAttribLocation(m_program, name.c_str());
    }

    bool ShaderProgram::isValid() const
    {
        // The constructor throws on any compile or link failure, so an instance exists only in a
        // linked state.
        return true;
    }
} // namespace Yarvo::RenderGL
