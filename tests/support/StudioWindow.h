#pragma once

#include "qt/application/Application.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <vector>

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

    /// The item under root in the visual tree (where repeated items live) by its objectName.
    inline QQuickItem *findInVisualTree(QQuickItem *root, const QString &objectName)
    {
        for(QQuickItem *child : root->childItems())
        {
            if(child->objectName() == objectName)
            {
                return child;
            }
            if(QQuickItem *found = findInVisualTree(child, objectName))
            {
                return found;
            }
        }
        return nullptr;
    }

    /// Every item under root (visual tree) that satisfies the predicate, in tree order.
    inline void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &predicate, std::vector<QQuickItem *> &found)
    {
        for(QQuickItem *child : root->childItems())
        {
            if(predicate(child))
            {
                found.push_back(child);
            }
            collect(child, predicate, found);
        }
    }

    /// An object of the window's QML tree by its objectName, or else an item of its visual tree.
    template<typename T = QQuickItem>
    T *findInStudio(const char *objectName)
    {
        const QString name = QString::fromLatin1(objectName);
        if(T *found = studioWindow()->findChild<T *>(name))
        {
            return found;
        }
        return qobject_cast<T *>(findInVisualTree(studioWindow()->contentItem(), name));
    }

    /// Grows the window to at least width x height: without a window manager the maximized
    /// window keeps its first size. False when it did not grow in time.
    inline bool growStudioWindowTo(int width, int height, int timeoutMs)
    {
        QQuickWindow *window = studioWindow();
        if(window->width() < width || window->height() < height)
        {
            window->setGeometry(0, 0, width, height);
        }
        return QTest::qWaitFor([window, width, height] { return window->width() >= width && window->height() >= height; },
                               timeoutMs);
    }

    /// The item's own rectangle in the window's scene.
    inline QRectF sceneRect(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF{ 0, 0, item->width(), item->height() });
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
