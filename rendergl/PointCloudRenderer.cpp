/*
 * Draws a point cloud with OpenGL ES 3.0 shaders in which every vertex is only a pixel's column
 * and row: the vertex shader fetches the point's position from one texture and its colour from
 * another, and colours it by image colour, by a jet colour map of z, or plain green.
 * PointCloudRenderer keeps the settings and builds its Impl only at the first initialize, clear or
 * render, so no GL work happens at construction. Impl keeps one buffer of pixel coordinates for
 * points and one for the triangle mesh, and rebuilds them only when the texture size changes.
 * After the cloud, a region-of-interest box is drawn as lines with the same matrix.
 */
#include "rendergl/PointCloudRenderer.h"

#include "rendergl/ColorMapFunctions.h"
#include "rendergl/GLCheck.h"
#include "rendergl/GLObject.h"
#include "rendergl/Glew.h"
#include "rendergl/PointCloudTextures.h"
#include "rendergl/Projection.h"
#include "rendergl/ShaderProgram.h"
#include "rendergl/ViewCamera.h"

#include <GL/glew.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Yarvo::RenderGL
{
    namespace
    {
        /// A pixel's column and row; the shader fetches the point there.
        struct VertexST
        {
            // Each coordinate holds 0 to 65535, so the casts in pointIndices and meshIndices keep
            // their values only for columns and rows below 65536.
            std::uint16_t s;
            std::uint16_t t;
        };
        // Four bytes with no padding: the attribute is read with stride 0 as two packed unsigned
        // shorts, and uploadIndices sizes the buffer from this.
        static_assert(sizeof(VertexST) == 4);

        // These values are written into the shader source by std::to_string, so the shader's
        // branches and the values passed to setColorMode always agree; any other value paints
        // every point green.
        constexpr int colorModeColors = 0;
        constexpr int colorModeDepth = 1;
        constexpr float fieldOfView = 0.7853982F; // pi / 4
        // Points nearer than nearPlane or farther than farPlane along the view direction are
        // clipped by the projection.
        constexpr float nearPlane = 0.1F;
        constexpr float farPlane = 20000.F;

        // The vertex attribute carries column and row as floats and ivec2 turns them back into
        // texel indices. Colours arrive as bytes and are divided by 255. In depth mode t is z's
        // place between zMin and zMax, for example zMin 100, zMax 300 and z 250 give t 0.75;
        // points with t outside 0 to 1 get colour (0, 0, 0, 0).
        const std::string pointVertexSource = std::string{ "#version 300 es\n"
                                                           "in vec2 vp;\n"
                                                           "uniform mat4 mvp;\n"
                                                           "uniform highp sampler2D vertexTexture;\n"
                                                           "uniform lowp usampler2D colorTexture;\n"
                                                           "uniform int colorMode;\n"
                                                           "uniform float zMin;\n"
                                                           "uniform float zMax;\n"
                                                           "out vec4 color;\n" }
            + ColorMapFunctions::jet()
            + "void main()\n"
              "{\n"
              "    vec3 xyzcoord = texelFetch(vertexTexture, ivec2(vp.x,vp.y), 0).xyz;\n"
              "    gl_Position = mvp * vec4(xyzcoord, 1.0f);\n"
              "    if (colorMode == "
            + std::to_string(colorModeColors)
            + ") {\n"
              "        color = vec4(texelFetch(colorTexture, ivec2(vp.x,vp.y), 0)) / 255.0;\n"
              "    } else if (colorMode == "
            + std::to_string(colorModeDepth)
            + ") {\n"
              "        float t = (xyzcoord.z - zMin)/(zMax - zMin);\n"
              "        if(t >= 0.0 && t <= 1.0) {\n"
              "            color = vec4(jet(t), 1);\n"
              "        } else {\n"
              "            color = vec4(0, 0, 0, 0);\n"
              "        }\n"
              "    } else {\n"
              "        color = vec4(0, 1, 0, 1);\n"
              "    }\n"
              "}\n";

        // Passes the colour from the vertex shader on unchanged; both programs use it.
        const char *const colorFragmentSource = "#version 300 es\n"
                                                "        precision highp float;\n"
                                                "        in vec4 color;\n"
                                                "        out vec4 fragColor;\n"
                                                "\n"
                                                "        void main()\n"
                                                "        {\n"
                                                "            fragColor = color;\n"
                                                "        }";

        // Places the box's corners with the cloud's matrix and gives every line one fixed colour.
        const char *const roiVertexSource = "#version 300 es\n"
                                            "        in vec3 vp;\n"
                                            "        uniform mat4 mvp;\n"
                                            "        out vec4 color;\n"
                                            "\n"
                                            "        void main()\n"
                                            "        {\n"
                                            "            gl_Position = mvp * vec4(vp, 1.0f);\n"
                                            "            color = vec4(0.231373f, 0.631373f, 0.839216f, 1.0f);\n"
                                            "        }";

        // The sources do not place their one attribute; without this it could land anywhere.
        const std::vector<ShaderProgram::AttributeLocation> vertexAtZero{ { "vp", 0 } };

        // Row-major, so vertex number row * width + col stands for that pixel; with width 3 and
        // height 2 the order is (0,0), (1,0), (2,0), (0,1), (1,1), (2,1). Draw relies on there
        // being exactly width * height vertices.
        std::vector<VertexST> pointIndices(std::size_t pcWidth, std::size_t pcHeight)
        {
            std::vector<VertexST> indices;
            indices.reserve(pcWidth * pcHeight);
            for(std::size_t row = 0; row < pcHeight; ++row)
            {
                for(std::size_t col = 0; col < pcWidth; ++col)
                {
                    indices.push_back({ static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row) });
                }
            }
            return indices;
        }

        /// Two triangles per cell, sharing the diagonal from its top-left to its bottom-right corner.
        std::vector<VertexST> meshIndices(std::size_t pcWidth, std::size_t pcHeight)
        {
            std::vector<VertexST> indices;
            // A single row or column has no cells; draw then asks for (w - 1) * (h - 1) * 6 = 0
            // vertices, which matches.
            if(pcWidth < 2 || pcHeight < 2)
            {
                return indices;
            }
            indices.reserve((pcWidth - 1) * (pcHeight - 1) * 6);
            const auto vertex = [](std::size_t col, std::size_t row) {
                return VertexST{ static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row) };
            };
            for(std::size_t v = 0; v + 1 < pcHeight; ++v)
            {
                for(std::size_t i = 1; i < pcWidth; ++i)
                {
                    // For the cell with columns i - 1 and i and rows v and v + 1, for example i =
                    // 1 and v = 0, the triangles are (0,0), (1,1), (1,0) and (1,1), (0,0), (0,1);
                    // with width 3 and height 2 that is 2 cells and 12 vertices.
                    indices.insert(indices.end(), { vertex(i - 1, v), vertex(i, v + 1), vertex(i, v),
                                                    vertex(i, v + 1), vertex(i - 1, v), vertex(i - 1, v + 1) });
                }
            }
            return indices;
        }

        /// Uploads to the buffer bound to GL_ARRAY_BUFFER.
        void uploadIndices(const std::vector<VertexST> &indices)
        {
            // glBufferData replaces the whole store at the new size, so a buffer built for another
            // cloud size can be reused.
            YARVO_GL_CHECKED(
                glBufferData(GL_ARRAY_BUFFER, indices.size() * sizeof(VertexST), indices.data(), GL_STATIC_DRAW));
        }

        /// Attribute 0 of the bound vertex array: column and row, read by the shader as floats.
        void setPixelAttribute()
        {
            YARVO_GL_CHECKED(glEnableVertexAttribArray(0));
            // Not normalized, so the shader sees the integer values as floats, for example column
            // 640 as 640.0, and not a fraction of 65535.
            YARVO_GL_CHECKED(glVertexAttribPointer(0, 2, GL_UNSIGNED_SHORT, GL_FALSE, 0, nullptr));
        }
    } // namespace

    class PointCloudRenderer::Impl
    {
    public:
        // GLEW is set up before any other GL call. Both programs put vp at location 0, which
        // matches setPixelAttribute and drawRoi. The samplers are bound to texture units 0 and 1
        // only here; draw binds the vertex and colour textures to those units before each draw.
        Impl()
        {
            initializeGlew();
            m_roiProgram.emplace(roiVertexSource, colorFragmentSource, vertexAtZero);
            m_pointProgram.emplace(pointVertexSource, colorFragmentSource, vertexAtZero);
            m_pointProgram->use();
            m_pointProgram->setUniform("vertexTexture", 0);
            m_pointProgram->setUniform("colorTexture", 1);
        }

        void clear(std::size_t viewWidth, std::size_t viewHeight, const std::array<float, 3> &clearColor)
        {
            // Clearing depth as well as colour lets every frame's depth test start from scratch.
            YARVO_GL_CHECKED(glViewport(0, 0, viewWidth, viewHeight));
            YARVO_GL_CHECKED(glClearColor(clearColor[0], clearColor[1], clearColor[2], 1));
            YARVO_GL_CHECKED(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
        }

        void draw(const PointCloudRenderInput &input, int colorMode, bool meshingEnabled, const LineSegments &roi)
        {
            const std::size_t pcWidth = input.mTextures.width();
            const std::size_t pcHeight = input.mTextures.height();
            // An empty texture draws nothing and leaves the buffers as they are; it also keeps
            // (pcWidth - 1) from wrapping around in size_t.
            if(pcWidth == 0 || pcHeight == 0)
            {
                return;
            }
            // A new size marks both buffers outdated. The mesh flag stays set while meshing is
            // off, so the mesh is rebuilt when meshing is turned on again.
            if(pcWidth != m_builtWidth || pcHeight != m_builtHeight)
            {
                m_builtWidth = pcWidth;
                m_builtHeight = pcHeight;
                m_pointsOutdated = true;
                m_meshOutdated = true;
            }
            // The flags start false, so the first draw relies on the buffer not existing yet.
            if(!m_vbo.exists() || m_pointsOutdated)
            {
                buildPointBuffer(pcWidth, pcHeight);
                m_pointsOutdated = false;
            }
            if(meshingEnabled && (!m_vboMeshing.exists() || m_meshOutdated))
            {
                buildMeshBuffer(pcWidth, pcHeight);
                m_meshOutdated = false;
            }

            // Set on every draw: depth writes with GL_LESS hide farther points and triangles, and
            // culling is off so triangles of both windings show.
            YARVO_GL_CHECKED(glDepthMask(GL_TRUE));
            YARVO_GL_CHECKED(glDisable(GL_SCISSOR_TEST));
            YARVO_GL_CHECKED(glDisable(GL_CULL_FACE));
            YARVO_GL_CHECKED(glDisable(GL_STENCIL_TEST));
            YARVO_GL_CHECKED(glEnable(GL_DEPTH_TEST));
            YARVO_GL_CHECKED(glDepthFunc(GL_LESS));

            m_pointProgram->use();
            // Each vertex array holds its own buffer and attribute 0, so choosing one chooses
            // points or mesh.
            YARVO_GL_CHECKED(glBindVertexArray(meshingEnabled ? m_vaoMeshing : m_vao));
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE0));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, input.mTextures.vertexTexture()));
            YARVO_GL_CHECKED(glActiveTexture(GL_TEXTURE1));
            YARVO_GL_CHECKED(glBindTexture(GL_TEXTURE_2D, input.mTextures.colorImageTexture().texture()));
            YARVO_GL_CHECKED(glPointSize(input.mPointSize));

            // Projection times view times model, so the model transform is applied first; drawRoi
            // gets the same matrix so the box lines up with the cloud.
            const Eigen::Matrix4f mvp = perspective(input.mViewWidth, input.mViewHeight, fieldOfView, nearPlane,
                                                    farPlane)
                                        * input.mCamera.view() * input.mCamera.model();
            m_pointProgram->setUniform("mvp", mvp);
            m_pointProgram->setUniform("colorMode", colorMode);
            m_pointProgram->setUniform("zMin", input.mZMin);
            m_pointProgram->setUniform("zMax", input.mZMax);
            if(meshingEnabled)
            {
                // Matches the size of meshIndices, six vertices per cell.
                YARVO_GL_CHECKED(glDrawArrays(GL_TRIANGLES, 0, (pcWidth - 1) * (pcHeight - 1) * 6));
            }
            else
            {
                YARVO_GL_CHECKED(glDrawArrays(GL_POINTS, 0, pcWidth * pcHeight));
            }

            // Drawn after the cloud with the depth test still on, so points in front of an edge
            // hide it.
            if(!roi.empty())
            {
                drawRoi(roi, mvp);
            }
        }

    private:
        // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so
        // m_vbo is bound before it. Later rebuilds only refill the same buffer, so the vertex
        // array is set up just once.
        void buildPointBuffer(std::size_t pcWidth, std::size_t pcHeight)
        {
            const std::vector<VertexST> indices = pointIndices(pcWidth, pcHeight);
            if(!m_vbo.exists())
            {
                m_vbo.create();
            }
            YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vbo));
            uploadIndices(indices);
            if(!m_vao.exists())
            {
                m_vao.create();
                YARVO_GL_CHECKED(glBindVertexArray(m_vao));
                YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vbo));
                setPixelAttribute();
            }
        }

        // Same steps as buildPointBuffer, for the mesh buffer and its vertex array.
        void buildMeshBuffer(std::size_t pcWidth, std::size_t pcHeight)
        {
            const std::vector<VertexST> indices = meshIndices(pcWidth, pcHeight);
            if(!m_vboMeshing.exists())
            {
                m_vboMeshing.create();
            }
            YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vboMeshing));
            uploadIndices(indices);
            if(!m_vaoMeshing.exists())
            {
                m_vaoMeshing.create();
                YARVO_GL_CHECKED(glBindVertexArray(m_vaoMeshing));
                YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vboMeshing));
                setPixelAttribute();
            }
        }

        void drawRoi(const LineSegments &roi, const Eigen::Matrix4f &mvp)
        {
            if(!m_vboROI.exists())
            {
                m_vboROI.create();
            }
            YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vboROI));
            // The box is uploaded again on every draw, so a new roi shows at the next frame.
            YARVO_GL_CHECKED(glBufferData(
                GL_ARRAY_BUFFER, sizeof(PointCloudRenderer::LineSegments::value_type) * roi.size(), roi.data(), GL_STATIC_DRAW));
            if(!m_vaoROI.exists())
            {
                m_vaoROI.create();
                YARVO_GL_CHECKED(glBindVertexArray(m_vaoROI));
                YARVO_GL_CHECKED(glBindBuffer(GL_ARRAY_BUFFER, m_vboROI));
                YARVO_GL_CHECKED(glEnableVertexAttribArray(0));
                YARVO_GL_CHECKED(glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr));
            }
            m_roiProgram->use();
            m_roiProgram->setUniform("mvp", mvp);
            YARVO_GL_CHECKED(glBindVertexArray(m_vaoROI));
            YARVO_GL_CHECKED(glEnable(GL_BLEND));
            YARVO_GL_CHECKED(glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
            YARVO_GL_CHECKED(glEnable(GL_LINE_SMOOTH));
            YARVO_GL_CHECKED(glHint(GL_LINE_SMOOTH_HINT, GL_NICEST));
            YARVO_GL_CHECKED(glLineWidth(2));
            // A non-empty line list is exactly the 12 edges of the region-of-interest box.
            YARVO_GL_CHECKED(glDrawArrays(GL_LINES, 0, 24));
        }

        // Declared so that they are released in the reverse order: programs first, point buffer last.
        GLBuffer m_vbo;
        GLVertexArray m_vao;
        GLBuffer m_vboMeshing;
        GLVertexArray m_vaoMeshing;
        GLVertexArray m_vaoROI;
        GLBuffer m_vboROI;
        std::optional<ShaderProgram> m_pointProgram;
        std::optional<ShaderProgram> m_roiProgram;
        // The cloud size the buffers were last built for; 0 until the first draw with a non-empty
        // texture.
        std::size_t m_builtWidth = 0;
        std::size_t m_builtHeight = 0;
        bool m_pointsOutdated = false;
        bool m_meshOutdated = false;
    };

    // Creates no Impl and makes no GL call.
    PointCloudRenderer::PointCloudRenderer() = default;

    // Defined here, where Impl is a complete type, as std::unique_ptr needs to destroy it.
    PointCloudRenderer::~PointCloudRenderer() = default;

    // The settings live on the outer object, so they can be set before Impl exists and take effect
    // at the next render.
    void PointCloudRenderer::setColorMode(int colorMode)
    {
        m_colorMode = colorMode;
    }

    void PointCloudRenderer::setMeshingEnabled(bool meshingEnabled)
    {
        m_meshingEnabled = meshingEnabled;
    }

    void PointCloudRenderer::setClearColor(float r, float g, float b)
    {
        m_clearColor = { r, g, b };
    }

    void PointCloudRenderer::setRoiLineSegments(LineSegments lines)
    {
        m_roiLines = std::move(lines);
    }

    int PointCloudRenderer::colorMode() const
    {
        return m_colorMode;
    }

    bool PointCloudRenderer::meshingEnabled() const
    {
        return m_meshingEnabled;
    }

    // Builds Impl now, so GLEW and shader errors surface here and not at the first frame.
    void PointCloudRenderer::initialize()
    {
        impl();
    }

    PointCloudRenderer::Impl &PointCloudRenderer::impl()
    {
        // A constructor that throws stores nothing, so the next call tries again.
        if(!m_impl)
        {
            m_impl = std::make_unique<Impl>();
        }
        return *m_impl;
    }

    void PointCloudRenderer::clear(std::size_t width, std::size_t height)
    {
        impl().clear(width, height, m_clearColor);
    }

    // The view is cleared even when draw returns early for an empty cloud.
    void PointCloudRenderer::render(const PointCloudRenderInput &input)
    {
        Impl &renderer = impl();
        renderer.clear(input.mViewWidth, input.mViewHeight, m_clearColor);
        renderer.draw(input, m_colorMode, m_meshingEnabled, m_roiLines);
    }
} // namespace Yarvo::RenderGL
