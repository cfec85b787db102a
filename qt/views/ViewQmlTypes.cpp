#include "qt/views/ViewQmlTypes.h"

#include "qt/views/CursorState.h"
#include "qt/views/GLSLFunctions.h"

#include <QQmlEngine>

namespace YarvoQt
{
    void registerViewQmlSingletons()
    {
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
