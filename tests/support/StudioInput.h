#pragma once

// A user's input to the in-process Studio: finding its items, clicking them and pressing keys on
// its window, each only once the item is there to be used.
#include "tests/support/SanitizerSlowdown.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"
#include "qt/camera/Camera.h"
#include "qt/settings/SettingsModel.h"
#include "qt/views/FrameView3D.h"

#include <QApplication>
#include <QDialog>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace YarvoTest
{
    inline constexpr int studioUiTimeoutMs = 20000 * sanitizerSlowdown;
    inline constexpr int studioStartTimeoutMs = 60000 * sanitizerSlowdown;
    inline constexpr int studioCaptureTimeoutMs = 30000 * sanitizerSlowdown;

    /// The named item under root, in the object tree (closed menus, loaders) or in the visual tree
    /// (repeated items, open popups); null when there is none.
    inline QQuickItem *findIn(QObject *root, const QString &name)
    {
        if(root == nullptr)
        {
            return nullptr;
        }
        if(auto *found = root->findChild<QQuickItem *>(name))
        {
            return found;
        }
        if(auto *item = qobject_cast<QQuickItem *>(root))
        {
            for(QQuickItem *child : item->childItems())
            {
                if(child->objectName() == name)
                {
                    return child;
                }
                if(QQuickItem *found = findIn(child, name))
                {
                    return found;
                }
            }
        }
        return nullptr;
    }

    inline QQuickItem *find(const char *name)
    {
        if(QQuickItem *found = findInStudio(name))
        {
            return found;
        }
        return findIn(studioWindow()->contentItem(), QString::fromLatin1(name));
    }

    inline bool shown(QQuickItem *item)
    {
        return item != nullptr && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    /// What the 3D screen shows: "pointCloud", "color", "depth", "snr" or "normal".
    inline QString frame3DViewState()
    {
        return find("frame3DView")->property("state").toString();
    }

    /// Scrolls the side panel, as a user would with the wheel, until the item is inside it.
    inline void scrollIntoView(QQuickItem *item)
    {
        for(QQuickItem *ancestor = item->parentItem(); ancestor != nullptr; ancestor = ancestor->parentItem())
        {
            if(!ancestor->inherits("QQuickFlickable"))
            {
                continue;
            }
            auto *content = ancestor->property("contentItem").value<QQuickItem *>();
            const qreal contentY = ancestor->property("contentY").toReal();
            const qreal top = item->mapToItem(content, QPointF{ 0, 0 }).y();
            const qreal viewHeight = ancestor->height();
            if(top < contentY || top + item->height() > contentY + viewHeight)
            {
                const qreal maxY = std::max<qreal>(0, ancestor->property("contentHeight").toReal() - viewHeight);
                ancestor->setProperty("contentY", std::clamp<qreal>(top - viewHeight / 3, 0, maxY));
            }
            return;
        }
    }

    /// Waits until the item is shown, enabled and no longer moving (sections animate their height).
    inline ::testing::AssertionResult waitUntilClickable(QQuickItem *item)
    {
        if(item == nullptr)
        {
            return ::testing::AssertionFailure() << "no item";
        }
        QPointF last{ -1, -1 };
        int steady = 0;
        const bool ready = QTest::qWaitFor(
            [&] {
                if(!shown(item) || !item->isEnabled())
                {
                    steady = 0;
                    return false;
                }
                scrollIntoView(item);
                const QPointF position = item->mapToScene(QPointF{ 0, 0 });
                steady = position == last ? steady + 1 : 0;
                last = position;
                return steady >= 3;
            },
            studioUiTimeoutMs);
        return ready ? ::testing::AssertionSuccess()
                     : ::testing::AssertionFailure() << qPrintable(item->objectName()) << " never became clickable";
    }

    /// The centre of the item in the window's scene.
    inline QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF{ item->width() / 2, item->height() / 2 }).toPoint();
    }

    inline ::testing::AssertionResult click(QQuickItem *item)
    {
        ::testing::AssertionResult clickable = waitUntilClickable(item);
        if(!clickable)
        {
            return clickable;
        }
        const QPoint centre = centreOf(item);
        // The pointer goes there first, as a user's does.
        QTest::mouseMove(studioWindow(), centre);
        // A press right after the pointer arrived can get lost on a loaded machine; a user also clicks
        // only once the control shows it is under the pointer.
        if(item->property("hoverEnabled").toBool())
        {
            static_cast<void>(QTest::qWaitFor([item] { return item->property("hovered").toBool(); }, studioUiTimeoutMs));
        }
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centre);
        return ::testing::AssertionSuccess();
    }

    inline ::testing::AssertionResult click(const char *name)
    {
        QQuickItem *item = find(name);
        return item != nullptr ? click(item) : ::testing::AssertionFailure() << "no item " << name;
    }

    /// Shortcuts reach only the active window.
    inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QQuickWindow *window = studioWindow();
        if(!window->isActive())
        {
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, studioUiTimeoutMs));
        }
        QTest::keyClick(window, key, modifiers);
    }

    /// The item of a tab bar, combo-box list or menu bar at index.
    inline QQuickItem *itemAt(QQuickItem *container, int index, const char *method = "itemAt")
    {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(container, method, Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
        return item;
    }

    inline ::testing::AssertionResult clickTab(const char *barName, const QString &text)
    {
        QQuickItem *bar = find(barName);
        if(bar == nullptr)
        {
            return ::testing::AssertionFailure() << "no tab bar " << barName;
        }
        for(int index = 0; index < bar->property("count").toInt(); ++index)
        {
            QQuickItem *tab = itemAt(bar, index);
            if(tab != nullptr && tab->property("text").toString() == text)
            {
                return click(tab);
            }
        }
        return ::testing::AssertionFailure() << "no tab " << qPrintable(text) << " in " << barName;
    }

    /// The primary camera of the started program.
    inline YarvoQt::Camera *camera()
    {
        return yarvoObject()->primaryCamera();
    }

    inline bool captureIdle()
    {
        return camera() != nullptr && !camera()->capturing();
    }

    /// Manual 3D capture, with the shortcut that switches between the two methods.
    inline void switchToManual()
    {
        const auto manual = [] { return camera()->settings3D().captureMethod() == YarvoQt::SettingsModelBase::Manual; };
        if(!manual())
        {
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_M, Qt::ShiftModifier));
        }
        ASSERT_TRUE(QTest::qWaitFor(manual, studioUiTimeoutMs));
    }

    /// Captures with "F5" and waits for the new frame of the current view and the end of the capture.
    inline void captureWithF5()
    {
        YarvoQt::FrameViewBase *view = yarvoObject()->currentFrameView();
        QObject *before = view->currentFrame();
        ASSERT_TRUE(QTest::qWaitFor([] { return find("captureButton") != nullptr && find("captureButton")->isEnabled(); },
                                    studioUiTimeoutMs));
        ASSERT_NO_FATAL_FAILURE(press(Qt::Key_F5));
        ASSERT_TRUE(QTest::qWaitFor([view, before] { return view->currentFrame() != nullptr && view->currentFrame() != before; },
                                    3 * studioUiTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, 3 * studioUiTimeoutMs));
    }

    /// Shows a view of the 3D screen by its key and waits until it is the one shown.
    inline void showFrame3DView(Qt::Key key, const QString &state)
    {
        ASSERT_NO_FATAL_FAILURE(press(key));
        ASSERT_TRUE(QTest::qWaitFor([&state] { return frame3DViewState() == state; }, studioUiTimeoutMs))
            << qPrintable(state);
    }

    /// Shows the 3D screen with its shortcut, unless it is shown.
    inline void showThe3DScreen()
    {
        YarvoQt::Application *yarvo = yarvoObject();
        if(yarvo->currentFrameView() != yarvo->frameView3D())
        {
            ASSERT_NO_FATAL_FAILURE(press(Qt::Key_3, Qt::ShiftModifier));
            ASSERT_TRUE(QTest::qWaitFor([yarvo] { return yarvo->currentFrameView() == yarvo->frameView3D(); },
                                        studioUiTimeoutMs));
        }
    }

    /// Where a window test of the started program begins: its first camera connected, the window
    /// at least width x height and active, not capturing, manual 3D capture, the 3D screen shown.
    inline void beginInTheManual3DScreen(int width, int height)
    {
        QQuickWindow *window = studioWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitForConnectedStudio(studioStartTimeoutMs));
        ASSERT_TRUE(growStudioWindowTo(width, height, studioUiTimeoutMs));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, studioStartTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor(captureIdle, studioCaptureTimeoutMs));
        // Manual capture needs no preset chosen first.
        ASSERT_NO_FATAL_FAILURE(switchToManual());
        ASSERT_NO_FATAL_FAILURE(showThe3DScreen());
    }

    /// Captures with "F5" unless the current view shows a frame.
    inline void captureUnlessAFrameIsShown()
    {
        if(yarvoObject()->currentFrameView()->currentFrame() == nullptr)
        {
            ASSERT_NO_FATAL_FAILURE(captureWithF5());
        }
    }

    /// Where a window test of the started program ends: no file dialog left open, which would keep
    /// the window from being active for the next case, and no warning of the engine.
    inline void endWithoutDialogsOrWarnings()
    {
        for(QWidget *widget : QApplication::topLevelWidgets())
        {
            if(auto *dialog = qobject_cast<QDialog *>(widget); dialog != nullptr && dialog->isVisible())
            {
                dialog->reject();
            }
        }
        const QStringList warnings = unexpectedStudioWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }

    /// Saves the window as the current test left it, if it failed: "<folder>/<prefix>-failed-<test>.png".
    inline void saveWindowIfFailed(const QString &folder, const QString &prefix)
    {
        if(::testing::Test::HasFailure())
        {
            const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
            studioWindow()->grabWindow().save(QStringLiteral("%1/%2-failed-%3.png").arg(folder, prefix, name));
        }
    }

    inline bool isOpened(QObject *popup)
    {
        return popup != nullptr && popup->property("opened").toBool();
    }
} // namespace YarvoTest
