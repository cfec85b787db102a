/*
 * Checks how the starting UI scale is chosen from a setting text and the logical DPI, that
 * out-of-range numbers are refused with a fixed message, and at which device pixel ratios native
 * text rendering is wanted.
 */
#include "app/UiScale.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
    TEST(UiScale, SettingWhenItIsANumberElseTheDpiRule)
    {
        struct Case
        {
            QByteArray setting;
            qreal logicalDpi;
            float expected;
        };
        // A numeric setting wins over the DPI. Text that is not a number, or is empty, falls back
        // to DPI/96: 120 gives 1.25 and 100.8 gives 1.05. Yet 100 gives 1.0, and the result stops
        // at 4 for 384, 385 and 1e6.
        const Case cases[] = {
            { "1.5", 96, 1.5F },  { "1.5", 192, 1.5F }, { "0.8", 96, 0.8F },    { "0.5", 96, 0.5F },
            { "4", 96, 4.0F },    { "abc", 120, 1.25F }, { "", 96, 1.0F },      { "", 100, 1.0F },
            { "", 100.8, 1.05F }, { "", 192, 2.0F },     { "", 384, 4.0F },     { "", 385, 4.0F },
            { "", 1e6, 4.0F },
        };
        for(const Case &test : cases)
        {
            EXPECT_FLOAT_EQ(initialUiScale(test.setting, test.logicalDpi), test.expected)
                << test.setting.constData() << " at " << test.logicalDpi << " DPI";
        }
    }

    // Far outside, the window cannot be drawn at all; a little outside, it cannot be used.
    TEST(UiScale, ANumberOutsideTheUsableRangeIsRefusedWithItsText)
    {
        // 0.5 and 4 are accepted in the test above, so the accepted range includes both ends. The
        // values 4.01 and 0.49 are just outside it, and NaN and the infinities must be refused as
        // well.
        for(const QByteArray setting : { "1e30", "1e-30", "100", "4.01", "0.49", "0", "-1", "nan", "inf", "-inf" })
        {
            try
            {
                initialUiScale(setting, 96);
                // This line is reached only when no exception was thrown.
                ADD_FAILURE() << setting.constData() << " was accepted";
            }
            catch(const std::invalid_argument &e)
            {
                EXPECT_EQ(std::string{ e.what() }, "The environment variable YS_SCALE_FACTOR is \"" + setting.toStdString()
                                                       + "\", but the UI scale must be a number from 0.5 to 4.");
            }
        }
    }

    TEST(UiScale, NativeTextRenderingOnlyAtWholePixelRatios)
    {
        EXPECT_TRUE(wantsNativeTextRendering(1.0));
        EXPECT_TRUE(wantsNativeTextRendering(2.0));
        // A ratio within a small tolerance of a whole number still counts as whole.
        EXPECT_TRUE(wantsNativeTextRendering(2.00001));
        EXPECT_FALSE(wantsNativeTextRendering(1.5));
        EXPECT_FALSE(wantsNativeTextRendering(1.25));
    }
} // namespace
