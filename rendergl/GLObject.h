#pragma once

#include <cstdint>
#include <utility>

namespace Yarvo::RenderGL
{
    namespace Detail
    {
        // The create and delete calls of each kind of GL object; defined where GL is included.
        struct BufferKind
        {
            static std::uint32_t create();
            static void destroy(std::uint32_t name) noexcept;
        };

        struct VertexArrayKind
        {
            static std::uint32_t create();
            static void destroy(std::uint32_t name) noexcept;
        };

        struct TextureKind
        {
            static std::uint32_t create();
            static void destroy(std::uint32_t name) noexcept;
        };

        struct ShaderKind
        {
            static std::uint32_t create(std::uint32_t shaderType);
            static void destroy(std::uint32_t name) noexcept;
        };

        struct ProgramKind
        {
            static std::uint32_t create();
            static void destroy(std::uint32_t name) noexcept;
        };
    } // namespace Detail

    /// Sole owner of one GL object; 0 means none. Move-only; release deletes the object and never
    /// throws. Must be released on the thread whose context made it, with that context current.
    template<typename Kind>
    class GLObject
    {
    public:
        GLObject() = default;

        GLObject(GLObject &&other) noexcept
            : m_name{ std::exchange(other.m_name, 0) }
        {}

        GLObject &operator=(GLObject &&other) noexcept
        {
            if(this != &other)
            {
                release();
                m_name = std::exchange(other.m_name, 0);
            }
            return *this;
        }

        GLObject(const GLObject &) = delete;
        GLObject &operator=(const GLObject &) = delete;

        ~GLObject()
        {
            release();
        }

        /// Replaces any held object by a new one. The caller checks glGetError afterwards.
        template<typename... Args>
        void create(Args... args)
        {
            release();
            m_name = Kind::create(args...);
        }

        void release() noexcept
        {
            if(m_name != 0)
            {
                Kind::destroy(m_name);
                m_name = 0;
            }
        }

        bool exists() const
        {
            return m_name != 0;
        }

        operator std::uint32_t() const
        {
            return m_name;
        }

    private:
        std::uint32_t m_name = 0;
    };

    using GLBuffer = GLObject<Detail::BufferKind>;
    using GLVertexArray = GLObject<Detail::VertexArrayKind>;
    using GLTexture = GLObject<Detail::TextureKind>;
    using GLShader = GLObject<Detail::ShaderKind>;
    using GLProgram = GLObject<Detail::ProgramKind>;
} // namespace Yarvo::RenderGL
