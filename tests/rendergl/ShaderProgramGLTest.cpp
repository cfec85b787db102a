/*
 * Runs ShaderProgram and the renderers against a live GL context. It checks compile and link error
 * texts, and that failures and destroyed programs leave no shader or program objects alive,
 * counted through m_gl.liveShadersAndPrograms(). It also covers unsigned uniforms, attribute
 * locations, renderers creating their programs only once, and how a pending GL error is turned
 * into Exceptions::GLError by the next checked call. Most tests use a fixture that skips under a
 * forced OpenGL 2.1. A separate test runs only in that mode and expects initialisation to be
 * refused.
 */
#include "rendergl/ColorImageTexture.h"
#include "rendergl/Exceptions.h"
#include "rendergl/Glew.h"
#include "rendergl/ImageRenderer.h"
#include "rendergl/PointCloudRenderer.h"
#include "rendergl/ShaderProgram.h"
#include "tests/rendergl/GLTest.h"

#include <QOpenGLExtraFunctions>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
    using namespace Yarvo::RenderGL;
    using YarvoTest::GLTest;

    // A minimal GLSL ES 3.00 pair that links, because the vertex shader writes the color varying
    // the fragment shader reads.
    const char *const vertexSource = "#version 300 es\n"
                                     "in vec2 vp;\n"
                                     "out vec4 color;\n"
                                     "void main() { gl_Position = vec4(vp, 0.0, 1.0); color = vec4(1); }\n";
    const char *const fragmentSource = "#version 300 es\n"
                                       "precision highp float;\n"
                                       "in vec4 color;\n"
                                       "out vec4 fragColor;\n"
                                       "void main() { fragColor = color; }\n";

    // Returns what() of an exception of the given type, or the text "no exception" when the action
    // throws nothing; other exception types propagate.
    template<typename Exception, typename Action>
    std::string errorText(Action action)
    {
        try
        {
            action();
        }
        catch(const Exception &e)
        {
            return e.what();
        }
        return "no exception";
    }

    bool openGL21Forced()
    {
        // True only when the override variable is set and equals exactly "2.1".
        const char *version = std::getenv("MESA_GL_VERSION_OVERRIDE");
        return version != nullptr && std::string{ version } == "2.1";
    }

    class ShaderProgramGL : public GLTest
    {
    protected:
        void SetUp() override
        {
            // The base setup must run before the skip check. initializeGlew is reached only when
            // the context is not forced to 2.1.
            GLTest::SetUp();
            if(openGL21Forced())
            {
                GTEST_SKIP() << "needs OpenGL 3.0";
            }
            initializeGlew();
        }
    };

    TEST_F(ShaderProgramGL, ABrokenShaderNamesItsTypeAndLeavesNothingBehind)
    {
        // Taking the count first means any shader or program left behind by the failing
        // constructions would show at the end.
        const int liveBefore = m_gl.liveShadersAndPrograms();
        const std::string fragmentError = errorText<Exceptions::Runtime>([] {
            ShaderProgram{ vertexSource, "#version 300 es\nprecision highp float;\nout vec4 c;\nvoid main() { c = }\n" };
        });
        // rfind with position 0 is a starts-with check; the next line requires the compiler log to
        // follow the prefix.
        EXPECT_EQ(fragmentError.rfind("Failed to compile shader (Type: GL_FRAGMENT_SHADER) : ", 0), 0U) << fragmentError;
        EXPECT_GT(fragmentError.size(), std::string{ "Failed to compile shader (Type: GL_FRAGMENT_SHADER) : " }.size());

        const std::string vertexError
            = errorText<Exceptions::Runtime>([] { ShaderProgram{ "#version 300 es\nvoid main() { x; }\n", fragmentSource }; });
        EXPECT_EQ(vertexError.rfind("Failed to compile shader (Type: GL_VERTEX_SHADER) : ", 0), 0U) << vertexError;

        // The fragment shader reads what the vertex shader never writes.
        const std::string linkError = errorText<Exceptions::Runtime>([] {
            ShaderProgram{ vertexSource, "#version 300 es\nprecision highp float;\nin vec4 missing;\nout vec4 c;\n"
                                         "void main() { c = missing; }\n" };
        });
        // The link message is compared exactly, so nothing is appended to it.
        EXPECT_EQ(linkError, "Failed to link shaders");
        EXPECT_EQ(m_gl.liveShadersAndPrograms(), liveBefore);
        EXPECT_EQ(m_gl.pendingGLError(), 0U);
    }

    TEST_F(ShaderProgramGL, AProgramOwnsItsShadersUntilItIsDestroyed)
    {
        const int liveBefore = m_gl.liveShadersAndPrograms();
        {
            ShaderProgram program{ vertexSource, fragmentSource };
            // Plus three means two shaders and one program.
            EXPECT_EQ(m_gl.liveShadersAndPrograms(), liveBefore + 3);
            // The moved-from program must not delete anything when it goes out of scope, so the
            // count is unchanged afterwards.
            ShaderProgram moved = std::move(program);
            moved.use();
            // Setting a uniform the program lacks must be silently accepted for float, int and
            // matrix values alike.
            EXPECT_NO_THROW(moved.setUniform("noSuchUniform", 1.F));
            EXPECT_NO_THROW(moved.setUniform("noSuchUniform", 1));
            EXPECT_NO_THROW(moved.setUniform("noSuchUniform", Eigen::Matrix4f::Identity().eval()));
            EXPECT_EQ(m_gl.liveShadersAndPrograms(), liveBefore + 3);
        }
        // GL keeps a deleted program alive while it is in use.
        m_gl.resetState();
        EXPECT_EQ(m_gl.liveShadersAndPrograms(), liveBefore);
    }

    TEST_F(ShaderProgramGL, UnsignedUniformsAndAttributeLocations)
    {
        ShaderProgram program{ "#version 300 es\n"
                               "in vec2 vp;\n"
                               "in float weight;\n"
                               "uniform uint count;\n"
                               "out vec4 color;\n"
                               "void main() { gl_Position = vec4(vp * weight, 0.0, 1.0); color = vec4(float(count)); }\n",
                               fragmentSource };
        EXPECT_TRUE(program.isValid());
        program.use();
        program.setUniform("count", 7U);
        EXPECT_NO_THROW(program.setUniform("noSuchUniform", 1U));

        QOpenGLExtraFunctions &gl = m_gl.gl();
        GLint current = 0;
        // Reading GL_CURRENT_PROGRAM confirms that use() made this program current. The value is
        // then read back through plain GL, independent of ShaderProgram.
        gl.glGetIntegerv(GL_CURRENT_PROGRAM, &current);
        GLuint count = 0;
        gl.glGetUniformuiv(static_cast<GLuint>(current), gl.glGetUniformLocation(static_cast<GLuint>(current), "count"),
                           &count);
        EXPECT_EQ(count, 7U);

        const std::int32_t vp = program.attributeLocation("vp");
        const std::int32_t weight = program.attributeLocation("weight");
        EXPECT_GE(vp, 0);
        EXPECT_GE(weight, 0);
        EXPECT_NE(vp, weight);
        // A name the program lacks gives -1, the same as glGetAttribLocation.
        EXPECT_EQ(program.attributeLocation("missing"), -1);
        EXPECT_EQ(m_gl.pendingGLError(), 0U);
    }

    template<typename Renderer>
    class RendererInitializeGL : public ShaderProgramGL
    {};
    using Renderers = testing::Types<PointCloudRenderer, ImageRenderer>;
    // Runs the same test body once for each renderer type.
    TYPED_TEST_SUITE(RendererInitializeGL, Renderers);

    TYPED_TEST(RendererInitializeGL, MakesBothProgramsOnceAndKeepsThem)
    {
        const int liveBefore = this->m_gl.liveShadersAndPrograms();
        {
            TypeParam renderer;
            renderer.initialize();
            EXPECT_EQ(this->m_gl.liveShadersAndPrograms(), liveBefore + 6) << "two programs of two shaders each";
            // A second initialize must create no further objects.
            renderer.initialize();
            EXPECT_EQ(this->m_gl.liveShadersAndPrograms(), liveBefore + 6);
        }
        this->m_gl.resetState();
        EXPECT_EQ(this->m_gl.liveShadersAndPrograms(), liveBefore);
    }

    TEST_F(ShaderProgramGL, APendingGLErrorIsReportedByTheNextCheckedCall)
    {
        // The injected error is picked up by the first checked GL call, which is creating the
        // vertex shader. The message names that error.
        m_gl.makeGLErrorPending();
        EXPECT_EQ(errorText<Exceptions::GLError>([] { ShaderProgram{ vertexSource, fragmentSource }; }),
                  "Failed to create shader of type GL_VERTEX_SHADER (OpenGL error: GL_INVALID_ENUM)");

        m_gl.makeGLErrorPending();
        // The texture's first checked call is its bind. That message quotes the failing call.
        ColorImageTexture texture{ {} };
        EXPECT_EQ(errorText<Exceptions::GLError>([&texture] { texture.texture(); }),
                  "\"glBindTexture(GL_TEXTURE_2D, texture)\" failed! (OpenGL error: GL_INVALID_ENUM)");
        // Each check consumes the error it reports, so none is left pending. Glew can then still
        // be initialised.
        EXPECT_EQ(m_gl.pendingGLError(), 0U);
        EXPECT_NO_THROW(initializeGlew());
    }

    // Runs as its own CTest entry with MESA_GL_VERSION_OVERRIDE=2.1; skipped otherwise.
    TEST_F(GLTest, OpenGL21IsRefusedAfterGlewStarted)
    {
        if(!openGL21Forced())
        {
            GTEST_SKIP() << "needs MESA_GL_VERSION_OVERRIDE=2.1";
        }
        const std::string expected = "OpenGL 3.0 or higher is required in order to run this program. Please download "
                                     "and install the newest graphics card driver from your vendor's webpage.";
        EXPECT_EQ(errorText<Exceptions::Runtime>([] { initializeGlew(); }), expected);
        // A renderer that failed to start tries again on the next frame.
        PointCloudRenderer renderer;
        // Asking twice gives the same refusal both times.
        EXPECT_EQ(errorText<Exceptions::Runtime>([&renderer] { renderer.clear(8, 8); }), expected);
        EXPECT_EQ(errorText<Exceptions::Runtime>([&renderer] { renderer.clear(8, 8); }), expected);
    }
} // namespace
