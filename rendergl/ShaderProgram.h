#pragma once

#include "rendergl/GLObject.h"

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

namespace Yarvo::RenderGL
{
    /// A linked GLSL program of a vertex and a fragment shader. It exists only whole: the
    /// constructor either links both shaders or throws and leaves no GL object behind.
    class ShaderProgram
    {
    public:
        /// An input attribute and the location it gets before linking, for sources that do not
        /// place their attributes themselves.
        struct AttributeLocation
        {
            std::string name;
            std::uint32_t location;
        };

        ShaderProgram(const std::string &vertexSource,
                      const std::string &fragmentSource,
                      const std::vector<AttributeLocation> &attributeLocations = {});

        void use();

        // Each acts on the program in use: call use() first. A name the program lacks is ignored.
        void setUniform(const std::string &name, const Eigen::Matrix4f &m);
        void setUniform(const std::string &name, float t);
        void setUniform(const std::string &name, int t);
        void setUniform(const std::string &name, unsigned int t);

        /// The location of an input attribute, -1 when the program has none of that name.
        std::int32_t attributeLocation(const std::string &name) const;

        /// Always true: a program that exists is compiled and linked.
        bool isValid() const;

    private:
        // Declared in this order, so that they are released program first, vertex shader last.
        GLShader m_vertexShader;
        GLShader m_fragmentShader;
        GLProgram m_program;
    };
} // namespace Yarvo::RenderGL
