import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

QC.MenuBar {
    id: bar

    implicitHeight: Style.menuBarHeight
    spacing: 0
    padding: 0

    Material.foreground: Style.menuBarTextColor
    Material.background: Style.menuBarBackgroundColor

    delegate: QC.MenuBarItem {
        id: item

        property bool reopening: false

        // A menu closed by Escape while the pointer rests on its title leaves the bar taking it
        // for open, and the next click on the title would only close it again: a title triggered
        // while its menu is closed opens the menu, a second time if the first did not.
        function openIfStillClosed() {
            if (menu === null || menu.visible || !enabled)
                return;
            reopening = true;
            triggered();
            reopening = false;
        }

        height: bar.height
        leftPadding: 14
        rightPadding: 14
        topPadding: 10
        bottomPadding: 0
        font: Style.menuBarFont

        // Titles carry mnemonic markup ("<u>&F</u>ile" while Alt is held), so the label is
        // rich text; the "&" only marks the mnemonic for the item's shortcut.
        contentItem: Text {
            text: item.text.replace(/&/g, "")
            font: item.font
            color: Style.menuBarTextColor
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            topPadding: -item.topPadding
        }

        onTriggered: {
            if (!reopening && menu !== null && !menu.visible)
                Qt.callLater(openIfStillClosed);
        }

        background: Rectangle {
            color: item.highlighted ? Style.menuBarSelectedBackgroundColor : "transparent"
        }
    }

    background: Rectangle {
        color: Style.menuBarBackgroundColor
    }

    Keys.onReturnPressed: {
        for (var i = 0; i < count; ++i) {
            var menuBarItem = itemAt(i);
            if (menuBarItem && menuBarItem.highlighted && menuBarItem.menu) {
                menuBarItem.menu.popup(menuBarItem, 0, menuBarItem.height);
                return;
            }
        }
    }
}
