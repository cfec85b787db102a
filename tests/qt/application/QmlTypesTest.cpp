/*
 * Registers the application's QML types, then compiles a small QML object that imports the module
 * and reads enum values, singletons and a singleton function from it. The test pins the numbers
 * QML sees for several enumerators, checks that the snippet compiles with no warnings, and checks
 * that a few pointer and value type names are known to QMetaType.
 */
#include "qt/application/QmlTypes.h"

#include "tests/support/QmlSnippet.h"

#include <gtest/gtest.h>

namespace
{
    TEST(QmlTypes, ModuleOffersTheEnumerationsAndSingletonsQmlUses)
    {
        // Registration has to come before the snippet is compiled, or the import of com.yarvo 1.0
        // cannot resolve.
        YarvoQt::registerQmlTypes();
        const YarvoTest::QmlSnippet snippet{ "import QtQml 2.15\n"
                          "import com.yarvo 1.0\n"
                          "QtObject {\n"
                          "    property int disappeared: Camera.Disappeared\n"
                          "    property int live: Camera.Live\n"
                          "    property int reason: Camera.IpInMultipleLocalSubnets\n"
                          "    property int type3D: Frame.Type3D\n"
                          "    property int saveFail: InfieldCorrectionModel.SaveFail\n"
                          "    property bool noOwner: CursorState.owner === null\n"
                          "    property bool glsl: GLSLFunctions.jet().length > 0\n"
                          "}\n" };
        const auto &object = snippet.object;
        // If the snippet fails to compile, the object is null and the component's error text
        // explains why, so it goes into the failure message.
        ASSERT_NE(object, nullptr) << snippet.component.errorString().toStdString();
        EXPECT_EQ(object->property("disappeared").toInt(), 8);
        EXPECT_EQ(object->property("live").toInt(), 2);
        EXPECT_EQ(object->property("reason").toInt(), 4);
        EXPECT_EQ(object->property("type3D").toInt(), 1);
        EXPECT_EQ(object->property("saveFail").toInt(), 9);
        EXPECT_TRUE(object->property("noOwner").toBool());
        EXPECT_TRUE(object->property("glsl").toBool());
        EXPECT_TRUE(snippet.warnings.isEmpty()) << snippet.warnings.join('\n').toStdString();
        // QMetaType::type looks the names up as strings, so these checks pass only if the
        // registration step declared these exact spellings.
        EXPECT_NE(QMetaType::type("Camera*"), QMetaType::UnknownType);
        EXPECT_NE(QMetaType::type("RangeF"), QMetaType::UnknownType);
        EXPECT_NE(QMetaType::type("FrameViewBase*"), QMetaType::UnknownType);
    }
} // namespace
