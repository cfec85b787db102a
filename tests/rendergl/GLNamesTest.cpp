/*
 * Checks the text helpers for GL enums. glErrorName and shaderTypeName are driven through tables
 * of known codes plus codes outside the table. The exception types are checked for the messages
 * they build from those names and for the events a CapturingHooks instance records while they are
 * made.
 */
#include "rendergl/Exceptions.h"
#include "rendergl/GLNames.h"
#include "tests/support/CapturingHooks.h"

#include <gtest/gtest.h>

namespace
{
    using namespace Yarvo::RenderGL;

    TEST(GLNames, ErrorNamesFollowTheTableAndNameUnknownCodes)
    {
        // Unknown codes are printed in decimal, so 0x0507 appears as 1287 and the largest 32-bit
        // code as 4294967295.
        const std::pair<std::uint32_t, const char *> cases[] = {
            { 0, "GL_NO_ERROR" },
            { 0x0500, "GL_INVALID_ENUM" },
            { 0x0501, "GL_INVALID_VALUE" },
            { 0x0502, "GL_INVALID_OPERATION" },
            { 0x0503, "GL_STACK_OVERFLOW" },
            { 0x0504, "GL_STACK_UNDERFLOW" },
            { 0x0505, "GL_OUT_OF_MEMORY" },
            { 0x0506, "GL_INVALID_FRAMEBUFFER_OPERATION" },
            { 0x0507, "Unknown GL_ERROR { 1287 }" },
            { 0xFFFFFFFF, "Unknown GL_ERROR { 4294967295 }" },
        };
        for(const auto &[code, name] : cases)
        {
            // Streaming the code into the failure text shows which table row went wrong.
            EXPECT_EQ(glErrorName(code), name) << code;
        }
    }

    TEST(GLNames, ShaderTypeNamesFollowTheTableAndNameUnknownTypes)
    {
        const std::pair<std::uint32_t, const char *> cases[] = {
            { 0x8B31, "GL_VERTEX_SHADER" },
            { 0x8B30, "GL_FRAGMENT_SHADER" },
            { 0x8DD9, "GL_GEOMETRY_SHADER" },
            { 0x8E87, "GL_TESS_EVALUATION_SHADER" },
            { 0x8E88, "GL_TESS_CONTROL_SHADER" },
            { 0x91B9, "GL_COMPUTE_SHADER" },
            { 0x1234, "Unknown GL_SHADER_TYPE { 4660 }" },
        };
        for(const auto &[type, name] : cases)
        {
            EXPECT_EQ(shaderTypeName(type), name) << type;
        }
    }

    TEST(RenderGLExceptions, TextsNameTheErrorAndAreLoggedAsProgramExceptions)
    {
        // Created before any exception so that all four built below count toward the expected
        // events.
        YarvoTest::CapturingHooks hooks;
        EXPECT_STREQ(Exceptions::GLError("\"glFlush()\" failed!", 0x0501).what(),
                     "\"glFlush()\" failed! (OpenGL error: GL_INVALID_VALUE)");
        // An error code of zero is still named in the message, not left out.
        EXPECT_STREQ(Exceptions::GLError("x", 0).what(), "x (OpenGL error: GL_NO_ERROR)");
        // GLEW's own text for code 1 (GLEW_ERROR_NO_GL_VERSION).
        EXPECT_STREQ(Exceptions::GLEWError("Failed to initialize GLEW.", 1).what(),
                     "Failed to initialize GLEW. (GLEW error: Missing GL version)");

        const Exceptions::Runtime runtime{ "broken" };
        // Reading what() through the base-class reference checks that the message is the same when
        // seen as a Yarvo::Exception.
        const Yarvo::Exception &base = runtime;
        EXPECT_STREQ(base.what(), "broken");
        // Four exceptions are built in this test and four events are expected, the last of them
        // from Runtime.
        ASSERT_EQ(hooks.events.size(), 4U);
        EXPECT_EQ(hooks.events.back().name, "exception.created");
    }
} // namespace
