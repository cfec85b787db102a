#pragma once

// Choices a user makes in the in-process Studio with the mouse: an entry of a combo box, an item
// of the main menu bar or of a side-panel section's menu, and a camera of the camera list.
#include "qt/camera/Camera.h"
#include "tests/support/StudioInput.h"

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace YarvoTest
{
    /// Opens the combo box with a click and clicks the entry at index.
    inline ::testing::AssertionResult chooseInComboBox(QQuickItem *box, int index)
    {
        if(::testing::AssertionResult opened = click(box); !opened)
        {
            return opened;
        }
        auto *popup = box->property("popup").value<QObject *>();
        if(!QTest::qWaitFor([popup] { return isOpened(popup); }, studioUiTimeoutMs))
        {
            return ::testing::AssertionFailure() << "the list of " << qPrintable(box->objectName()) << " did not open";
        }
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* ListView.Contain */));
        QQuickItem *entry = nullptr;
        if(!QTest::qWaitFor([&] { return (entry = itemAt(list, index, "itemAtIndex")) != nullptr; }, studioUiTimeoutMs))
        {
            return ::testing::AssertionFailure() << "no entry " << index << " in the list";
        }
        if(::testing::AssertionResult clicked = click(entry); !clicked)
        {
            return clicked;
        }
        return QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, studioUiTimeoutMs)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "the list stayed open";
    }

    /// Opens the combo box with a click and clicks the entry with the text.
    inline ::testing::AssertionResult chooseInComboBox(QQuickItem *box, const QString &text)
    {
        const QStringList entries = box->property("model").toStringList();
        const int index = static_cast<int>(entries.indexOf(text));
        if(index < 0)
        {
            return ::testing::AssertionFailure() << "no entry " << qPrintable(text) << " in " << qPrintable(entries.join(", "));
        }
        return chooseInComboBox(box, index);
    }

    /// Opens the menu of the menu bar by clicking its title, then clicks the item.
    inline ::testing::AssertionResult chooseMenuItem(int menuIndex, const char *itemName)
    {
        QQuickItem *menuItem = find(itemName);
        if(menuItem == nullptr)
        {
            return ::testing::AssertionFailure() << "no menu item " << itemName;
        }
        auto *menu = menuItem->property("menu").value<QObject *>();
        if(::testing::AssertionResult opened = click(itemAt(find("mainMenuBar"), menuIndex)); !opened)
        {
            return opened;
        }
        if(!QTest::qWaitFor([menu] { return isOpened(menu); }, studioUiTimeoutMs))
        {
            return ::testing::AssertionFailure() << "the menu of " << itemName << " did not open";
        }
        return click(menuItem);
    }

    /// Opens the "..." menu of a side-panel section and clicks the item.
    inline ::testing::AssertionResult chooseSectionMenuItem(QQuickItem *section, const char *itemName)
    {
        if(::testing::AssertionResult opened = click(findIn(section, "sidePanelMoreMenuButton")); !opened)
        {
            return opened;
        }
        // The menu is a popup, not an item: it is a child of its button's image.
        auto *menu = section->findChild<QObject *>("sidePanelMoreMenu");
        if(!QTest::qWaitFor([menu] { return isOpened(menu); }, studioUiTimeoutMs))
        {
            return ::testing::AssertionFailure() << "the section menu did not open";
        }
        return click(findIn(section, itemName));
    }

    /// The index of the camera in the camera list, or -1.
    inline int indexOfCamera(const QString &serialNumber)
    {
        const QList<QObject *> cameras = yarvoObject()->cameras();
        for(int index = 0; index < cameras.size(); ++index)
        {
            if(qobject_cast<YarvoQt::Camera *>(cameras[index])->serialNumber() == serialNumber)
            {
                return index;
            }
        }
        return -1;
    }

    /// Chooses the camera in the camera list, as the primary camera.
    inline ::testing::AssertionResult chooseCamera(const QString &serialNumber)
    {
        const int index = indexOfCamera(serialNumber);
        if(index < 0)
        {
            return ::testing::AssertionFailure() << "no camera " << qPrintable(serialNumber) << " in the list";
        }
        if(::testing::AssertionResult chosen = chooseInComboBox(find("cameraSelector"), index); !chosen)
        {
            return chosen;
        }
        return camera() != nullptr && camera()->serialNumber() == serialNumber
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << qPrintable(serialNumber) << " did not become the primary camera";
    }
} // namespace YarvoTest
