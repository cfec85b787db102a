/*
 * Checks that QML code importing com.yarvo sees a GLSLFunctions singleton whose jet() and
 * redToGreen() return the same texts as the C++ ColorMapFunctions, with the same character counts
 * the C++ test expects. It also checks that loading the snippet logs no warnings.
 */
#include "qt/views/ViewQmlTypes.h"
#include "rendergl/ColorMapFunctions.h"

#include "tests/support/QmlSnippet.h"

#include <gtest/gtest.h>

namespace
{
    TEST(GLSLFunctionsSingleton, QmlReadsTheRenderersColourMapTexts)
    {
        // The types must be registered before the snippet is compiled, or the com.yarvo import
        // does not resolve and the assertion below reports the component's error string.
        YarvoQt::registerViewQmlTypes();
        const YarvoTest::QmlSnippet snippet{ "import QtQml 2.15\n"
                          "import com.yarvo 1.0\n"
                          "QtObject {\n"
                          "    property string jet: GLSLFunctions.jet()\n"
                          "    property string redToGreen: GLSLFunctions.redToGreen()\n"
                          "    property bool same: GLSLFunctions === GLSLFunctions\n"
                          "}\n" };
        const auto &object = snippet.object;
        ASSERT_NE(object, nullptr) << snippet.component.errorString().toStdString();
        EXPECT_EQ(object->property("jet").toString().toStdString(), Yarvo::RenderGL::ColorMapFunctions::jet());
        EXPECT_EQ(object->property("jet").toString().size(), 109);
        EXPECT_EQ(object->property("redToGreen").toString().toStdString(),
                  Yarvo::RenderGL::ColorMapFunctions::redToGreen());
        EXPECT_EQ(object->property("redToGreen").toString().size(), 678);
        // Comparing the name with itself with === is true only if each lookup yields one and the
        // same object.
        EXPECT_TRUE(object->property("same").toBool());
        EXPECT_TRUE(snippet.warnings.isEmpty()) << snippet.warnings.join('\n').toStdString();
    }
} // namespace
