#include "qt/views/ViewQmlTypes.h"
#include "rendergl/ColorMapFunctions.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{
    TEST(GLSLFunctionsSingleton, QmlReadsTheRenderersColourMapTexts)
    {
        YarvoQt::registerViewQmlTypes();
        QQmlEngine engine;
        QStringList warnings;
        QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &errors) {
            for(const auto &error : errors)
            {
                warnings << error.toString();
            }
        });
        QQmlComponent component{ &engine };
        component.setData("import QtQml 2.15\n"
                          "import com.yarvo 1.0\n"
                          "QtObject {\n"
                          "    property string jet: GLSLFunctions.jet()\n"
                          "    property string redToGreen: GLSLFunctions.redToGreen()\n"
                          "    property bool same: GLSLFunctions === GLSLFunctions\n"
                          "}\n",
                          QUrl{ "qrc:/GLSLFunctionsTest.qml" });
        const std::unique_ptr<QObject> object{ component.create() };
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(object->property("jet").toString().toStdString(), Yarvo::RenderGL::ColorMapFunctions::jet());
        EXPECT_EQ(object->property("jet").toString().size(), 109);
        EXPECT_EQ(object->property("redToGreen").toString().toStdString(),
                  Yarvo::RenderGL::ColorMapFunctions::redToGreen());
        EXPECT_EQ(object->property("redToGreen").toString().size(), 678);
        EXPECT_TRUE(object->property("same").toBool());
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
} // namespace
