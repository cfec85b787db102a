#pragma once

#include "qt/application/Application.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace YarvoTest
{
    /// The window of the in-process Studio: its only Qt Quick window.
    inline QQuickWindow *studioWindow()
    {
        for(QWindow *window : QGuiApplication::topLevelWindows())
        {
            if(auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            {
                return quickWindow;
            }
        }
        return nullptr;
    }

    /// An object of the window's QML tree by its objectName.
    template<typename T = QQuickItem>
    T *findInStudio(const char *objectName)
    {
        return studioWindow()->findChild<T *>(QString::fromLatin1(objectName));
    }

    /// The `yarvo` object the QML sees.
    inline YarvoQt::Application *yarvoObject()
    {
        QObject *yarvo = qmlEngine(studioWindow())->rootContext()->contextProperty("yarvo").value<QObject *>();
        return qobject_cast<YarvoQt::Application *>(yarvo);
    }

    /// The whole window as drawn once pending animations settled.
    inline QImage grabStudio()
    {
        QTest::qWait(300);
        return studioWindow()->grabWindow();
    }
} // namespace YarvoTest
