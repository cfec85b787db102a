#include "app/UiScale.h"

#include <gtest/gtest.h>

namespace
{
    TEST(UiScale, SettingWhenItIsAPositiveNumberElseTheDpiRule)
    {
        struct Case
        {
            QByteArray setting;
            qreal logicalDpi;
            float expected;
        };
        const Case cases[] = {
            { "1.5", 96, 1.5F },    { "1.5", 192, 1.5F },  { "0.8", 96, 0.8F },  { "abc", 120, 1.25F },
            { "", 96, 1.0F },       { "", 100, 1.0F },     { "", 100.8, 1.05F }, { "", 192, 2.0F },
            { "nan", 120, 1.25F },  { "inf", 120, 1.25F }, { "0", 120, 1.25F },  { "-1", 120, 1.25F },
            { "-inf", 96, 1.0F },   { "1e400", 96, 1.0F },
        };
        for(const Case &test : cases)
        {
            EXPECT_FLOAT_EQ(initialUiScale(test.setting, test.logicalDpi), test.expected)
                << test.setting.constData() << " at " << test.logicalDpi << " DPI";
        }
    }

    TEST(UiScale, NativeTextRenderingOnlyAtWholePixelRatios)
    {
        EXPECT_TRUE(wantsNativeTextRendering(1.0));
        EXPECT_TRUE(wantsNativeTextRendering(2.0));
        EXPECT_TRUE(wantsNativeTextRendering(2.00001));
        EXPECT_FALSE(wantsNativeTextRendering(1.5));
        EXPECT_FALSE(wantsNativeTextRendering(1.25));
    }
} // namespace
