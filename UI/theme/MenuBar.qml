import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import QtQuick.Window 2.2
import "/UI/Style.js" as Style

QC.MenuBar {
    id: bar

    // Where the keyboard was before a menu of the bar opened.
    property Item focusBeforeMenu: null

    // Qt's MenuBar hands a title the keyboard when it closes the title's menu itself: the keyboard
    // goes back where it was, so that Alt reaches the window and shows the mnemonics at once.
    function giveFocusBack() {
        if (focusBeforeMenu !== null)
            focusBeforeMenu.forceActiveFocus();
        if (activeFocus)
            focus = false;
    }

    implicitHeight: Style.menuBarHeight
    spacing: 0
    padding: 0

    Material.foreground: Style.menuBarTextColor
    Material.background: Style.menuBarBackgroundColor

    delegate: QC.MenuBarItem {
        id: item

        // Qt's MenuBar stays in its "a menu is open" mode when a menu hides while the pointer is on
        // the menu's title, as if the title's own click closed it: a hovered title would then open
        // its menu by itself, and the next click or Alt+letter would close instead of open. Set
        // from then until the bar shows that it left the mode: it hands the title the keyboard.
        property bool closingUnderPointer: false

        // A trigger of the current title while its menu is closed is the bar's own way out of
        // its open mode; the menu stays closed.
        function leaveOpenMode() {
            if (!closingUnderPointer)
                return;
            closingUnderPointer = false;
            if (highlighted && menu !== null && !menu.visible)
                triggered();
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

        background: Rectangle {
            color: item.highlighted ? Style.menuBarSelectedBackgroundColor : "transparent"
        }

        onActiveFocusChanged: {
            if (activeFocus) {
                closingUnderPointer = false;
                bar.giveFocusBack();
            }
        }

        Connections {
            target: item.menu

            function onAboutToShow() {
                if (!bar.activeFocus)
                    bar.focusBeforeMenu = bar.Window.activeFocusItem;
            }

            function onAboutToHide() {
                item.closingUnderPointer = item.hovered && item.highlighted;
            }

            // Where the bar closed the menu itself (a trigger of its title, Up on its first entry),
            // it leaves the mode right after.
            function onClosed() {
                if (item.closingUnderPointer)
                    Qt.callLater(item.leaveOpenMode);
            }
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
