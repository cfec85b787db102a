#pragma once

#include "tests/rendergl/OffscreenGL.h"

#include <QColor>

#include <gtest/gtest.h>

namespace YarvoTest
{
    /// A fresh GL context for each test, current on this thread.
    class GLTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(m_gl.isValid()) << "no GL context: is DISPLAY set to an X server?";
        }

        OffscreenGL m_gl;
    };

    /// Whether every channel (alpha included) is within the tolerance.
    testing::AssertionResult colorNear(const QColor &actual, const QColor &expected, int tolerance = 1);
} // namespace YarvoTest
