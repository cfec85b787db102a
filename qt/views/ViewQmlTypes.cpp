#include "qt/views/ViewQmlTypes.h"

#include "qt/views/CameraImageItem.h"
#include "qt/views/CursorState.h"
#include "qt/views/GLSLFunctions.h"
#include "qt/views/PointCloudRendererItem.h"

#include <QQmlEngine>

namespace YarvoQt
{
    void registerViewQmlTypes()
    {
        qmlRegisterType<PointCloudRendererItem>("com.yarvo", 1, 0, "PointCloudRenderer");
        qmlRegisterType<CameraImageItem>("com.yarvo", 1, 0, "CameraImage");
        // Each engine gets its own object without a parent, which the engine then owns.
        qmlRegisterSingletonType<GLSLFunctions>("com.yarvo", 1, 0, "GLSLFunctions",
                                                [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                    return new GLSLFunctions;
                                                });
        qmlRegisterSingletonType<CursorState>("com.yarvo", 1, 0, "CursorState", [](QQmlEngine *, QJSEngine *) -> QObject * {
            return new CursorState;
        });
    }
} // namespace YarvoQt
