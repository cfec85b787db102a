/*
 * Draws a full-screen textured quad with one of two shader programs. One shows an unsigned-integer
 * colour texture; the other colours a frame's vertex, SNR or normal textures according to the
 * mode. ImageRenderer creates its Impl on first use, and the Impl loads GLEW and builds both
 * programs. Each draw resets GL state and clears, creates the vertex buffer and vertex array once,
 * binds the textures to fixed units with matching sampler uniforms, and draws four vertices.
 */
#include "rendergl/ImageRenderer.h"

#include "rendergl/ColorImageTexture.h"
#include "rendergl/ColorMapFunctions.h"
#include "rendergl/GLCheck.h"
#include "rendergl/GLObject.h"
#include "rendergl/Glew.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/ShaderProgram.h"

#include <GL/glew.h>

#include <optional>
#include <string>

namespace Yarvo::RenderGL
{
    namespace
    {
        // x, y, u, v of a strip over the whole framebuffer; v = 0, the image's first row, at the top.
        const GLfloat vertices[] = {
            -1.F, -1.F, 0.F, 1.F, //
            1.F,  -1.F, 1.F, 1.F, //
            -1.F, 1.F,  0.F, 0.F, //
            1.F,  1.F,  1.F, 0.F, //
        };

        // Passes the clip-space position through and hands the texture coordinate on; attribute
        // locations 0 and 1 match the vertex array set up in prepare.
        const char *const quadVertexSource = "#version 300 es\n"
                                             "layout (location = 0) in vec2 position;\n"
                                             "layout (location = 1) in vec2 inputTextureCoordinate;\n"
                                             "out vec2 textureCoordinate;\n"
                                             "void main()\n"
                                             "{\n"
                                             "    gl_Position = vec4(position, 0.f, 1.f);\n"
                                             "    textureCoordinate = inputTextureCoordinate;\n"
                                             "}\n";

        // Shared start of both fragment shaders; the input carries its own highp because it is
        // declared before the default precision line.
        const std::string fragmentHead = "#version 300 es\n"
                                         "in highp vec2 textureCoordinate;\n"
                                         "precision highp float;\n"
                                         "out vec4 fragColor;\n";

        // The usampler returns the stored bytes as integers 0 to 255, so dividing by 255 gives
        // colour values in [0, 1]; alpha is scaled the same way.
        const std::string colorFragmentSource = fragmentHead
                                                + "uniform lowp usampler2D colorTexture;\n"
                                                  "void main()\n"
                                                  "{\n"
                                                  "    fragColor = vec4(texture(colorTexture, textureCoordinate)) / "
                                                  "255.0;\n"
                                                  "}\n";

        // The mode numbers are pasted in from the enum, so the shader's branches follow
        // ImageRenderer::Mode. Depth: zMin 500, zMax 1500 and depth 1000 give t = 0.5, the middle
        // of jet. SNR: from 1 up, t = (1 + log2 snr) / 7, so 1 gives 1/7, 8 gives 4/7, and 64 or
        // more gives 1; below 1, t rises linearly from 0 to 1/7. Normals: each component maps from
        // [-1, 1] to [1, 0], so (0, 0, -1) shows as (0.5, 0.5, 1).
        const std::string modeFragmentSource =
            fragmentHead
            + "uniform highp sampler2D vertexTexture;\n"
              "uniform highp sampler2D snrTexture;\n"
              "uniform highp sampler2D normalTexture;\n"
              "uniform int mode;\n"
              "uniform float zMin;\n"
              "uniform float zMax;\n"
            + ColorMapFunctions::jet() + ColorMapFunctions::redToGreen()
            + "void main()\n"
              "{\n"
              "    if (mode == "
            + std::to_string(ImageRenderer::Depth)
            + ") {"
              "        float depth = texture(vertexTexture, textureCoordinate).z;\n"
              "        if (!isnan(depth) && depth >= zMin && depth <= zMax) {\n"
              "            float t = (depth - zMin)/(zMax - zMin);\n"
              "            fragColor = vec4(jet(t), 1);\n"
              "        } else {\n"
              "            fragColor = vec4(0, 0, 0, 1);\n"
              "        }\n"
              "    } else if (mode == "
            + std::to_string(ImageRenderer::Snr)
            + ") {\n"
              "        float snrVal = texture(snrTexture, textureCoordinate).x;\n"
              "        float t = 0.0;\n"
              "        float snrMaximumLog2 = 6.0;\n"
              "        if (snrVal >= 1.0) {\n"
              "            t = clamp( (1.0+log2(snrVal)) / (snrMaximumLog2+1.0), 0.0, 1.0);\n"
              "        } else {\n"
              "            t = 1.0/(snrMaximumLog2+1.0) * snrVal; \n"
              "        }\n"
              "        fragColor = vec4(redToGreen(t), 1.0);\n"
              "    } else if (mode == "
            + std::to_string(ImageRenderer::Normal)
            + ") {\n"
              "        vec3 normal = texture(normalTexture, textureCoordinate).xyz;\n"
              "        if (!isnan(normal.z)) {\n"
              "            fragColor = vec4( ((-1.0)*normal + 1.0) / 2.0, 1.0);\n"
              "        } else {\n"
              "            fragColor = vec4(0, 0, 0, 1);\n"
              "        }\n"
              "    }\n"
              "}\n";
    } // namespace

    class ImageRenderer::Impl
    {
    public:
        Impl()
        {
            // A 2D frame may be drawn before any point cloud, so this renderer loads GL itself.
            initializeGlew();
            // The programs are built only after GLEW has loaded the entry points, which is why
            // they are held in optionals rather than built as members before this body runs.
            m_colorProgram.emplace(quadVertexSource, colorFragmentSource);
            m_modeProgram.emplace(quadVertexSource, modeFragmentSource);
        }

        void renderColorImage(ColorImageTexture &texture)
        {
            // Runs before the size check, so an empty image still leaves the framebuffer cleared
            // to black.
            prepare();
            if(texture.width() == 0 || texture.height() == 0)
            {
                return;
            }
            m_colorProgram->use();
            // Unit 0 is made active before texture() runs, because an upload inside texture()
            // binds to the active unit; the outer bind then names the same texture.
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE0));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, texture.texture()));
            // A sampler uniform holds a unit number, so 0 here matches GL_TEXTURE0.
            m_colorProgram->setUniform("colorTexture", 0);
            drawQuad();
        }

        void renderCameraImage(PointCloudTextures &textures, int mode, float zMin, float zMax)
        {
            prepare();
            if(textures.width() == 0 || textures.height() == 0)
            {
                return;
            }
            // With zMin equal to zMax the shader's t would divide by zero, so nothing is drawn
            // after the clear; the other modes ignore the range.
            if(mode == Depth && zMin == zMax)
            {
                return;
            }
            m_modeProgram->use();
            // Each texture gets its own unit, 1 to 3, and each sampler uniform is set to that
            // unit's number.
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE1));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, textures.vertexTexture()));
            m_modeProgram->setUniform("vertexTexture", 1);
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE2));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, textures.snrTexture()));
            m_modeProgram->setUniform("snrTexture", 2);
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE3));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, textures.normalTexture()));
            m_modeProgram->setUniform("normalTexture", 3);
            m_modeProgram->setUniform("mode", mode);
            m_modeProgram->setUniform("zMin", zMin);
            m_modeProgram->setUniform("zMax", zMax);
            drawQuad();
        }

    private:
        void prepare()
        {
            // The state is reset on every draw because other drawing in the same context may have
            // changed it. Scissor would limit the clear, a false depth mask would stop the depth
            // clear, and depth, stencil or culling could drop the quad.
            YARVO_GL_CHECKED(glClearColor(0, 0, 0, 1));
            YARVO_GL_CHECKED(glDepthMask(GL_TRUE));
            YARVO_GL_CHECKED(glDisable(GL_SCISSOR_TEST));
            YARVO_GL_CHECKED(glDisable(GL_CULL_FACE));
            YARVO_GL_CHECKED(glDisable(GL_STENCIL_TEST));
            YARVO_GL_CHECKED(glDisable(GL_DEPTH_TEST));
            YARVO_GL_CHECKED(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
            // The buffer is made before the vertex array, which reads it below.
            if(!m_vbo.exists())
            {
                m_vbo.create();
                YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vbo));
                YARVO_GL_CHECKED(glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW));
            }
            if(!m_vao.exists())
            {
                m_vao.create();
                YARVO_GL_CHECKED(glBindVertexArray(m_vao));
                // The vertex array records the buffer bound when each attribute pointer is set, so
                // binding it here ties both attributes to the quad data.
                YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vbo));
                // Each vertex is 16 bytes: x and y at offset 0 feed location 0, and u and v at
                // offset 8 feed location 1.
                const GLsizei stride = 4 * sizeof(GLfloat);
                const void *offset = reinterpret_cast<const void *>(2 * sizeof(GLfloat));
                YARVO_GL_CHECKED(glEnableVertexAttribArray(0));
                YARVO_GL_CHECKED(glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr));
                YARVO_GL_CHECKED(glEnableVertexAttribArray(1));
                YARVO_GL_CHECKED(glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset));
            }
        }

        void drawQuad()
        {
            YARVO_GL_CHECKED(glBindVertexArray(m_vao));
            // Four strip vertices make two triangles covering clip space from -1 to 1.
            YARVO_GL_CHECKED(glDrawArrays(GL_TRIANGLE_STRIP, 0, 4));
        }

        // Declared so that they are released in the reverse order: mode program first, buffer last.
        GLBuffer m_vbo;
        GLVertexArray m_vao;
        std::optional<ShaderProgram> m_colorProgram;
        std::optional<ShaderProgram> m_modeProgram;
    };

    ImageRenderer::ImageRenderer() = default;

    // Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
    ImageRenderer::~ImageRenderer() = default;

    ImageRenderer::Impl &ImageRenderer::impl()
    {
        // A constructor that throws stores nothing, so the next call tries again.
        if(!m_impl)
        {
            m_impl = std::make_unique<Impl>();
        }
        return *m_impl;
    }

    void ImageRenderer::renderColorImage(ColorImageTexture &texture)
    {
        impl().renderColorImage(texture);
    }

    void ImageRenderer::renderCameraImage(PointCloudTextures &textures, int mode, float zMin, float zMax)
    {
        impl().renderCameraImage(textures, mode, zMin, zMax);
    }

    void ImageRenderer::initialize()
    {
        // Called only for its side effect of building the Impl.
        impl();
    }
} // namespace Yarvo::RenderGL
