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

        height: bar.height
        leftPadding: 14
        rightPadding: 14
        topPadding: 10
        bottomPadding: 0
        font: Style.menuBarFont

        // Titles carry mnemonic markup (<u>), so the label is rich text.
        contentItem: Text {
            text: item.text
            font: item.font
            color: Style.menuBarTextColor
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            topPadding: -item.topPadding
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
