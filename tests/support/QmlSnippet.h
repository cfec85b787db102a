#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

namespace YarvoTest
{
    /// A QML document created in an engine of its own, with every engine warning collected: the
    /// program treats each warning as fatal, so tests expect none.
    struct QmlSnippet
    {
        explicit QmlSnippet(const QByteArray &qml)
        {
            QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
                for(const auto &error : errors)
                {
                    warnings << error.toString();
                }
            });
            component.setData(qml, QUrl{ "qrc:/QmlSnippet.qml" });
            object.reset(component.create());
        }

        QQmlEngine engine;
        QStringList warnings;
        QQmlComponent component{ &engine };
        std::unique_ptr<QObject> object;
    };
} // namespace YarvoTest
