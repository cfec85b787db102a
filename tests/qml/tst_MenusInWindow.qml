import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtTest 1.2
import "qrc:/UI/theme"
import "qrc:/UI/widgets/layout"

// Menus and popup menus opened by controls at the window's edges stay inside the window, a menu is
// wide enough for the text of its widest entry, and no tooltip covers a list its control opened.
Item {
    id: root
    width: 500
    height: 400

    // Every control shows the one shared tooltip.
    readonly property QtObject sharedToolTip: QC.ToolTip.toolTip

    SidePanelMoreMenu {
        id: moreMenu
        anchors.right: parent.right
        anchors.top: parent.top

        MenuItem {
            id: longEntry
            text: "An entry whose text is longer than the menu is wide"
        }
        MenuSeparator {}
        MenuItem {
            text: "Short"
        }
    }

    PanelMenuButtonMenu {
        id: buttonMenu
        width: 80
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        title: "Menu"
        toolTipText: "Opens the menu"

        MenuItem {
            text: "First entry"
        }
        MenuItem {
            text: "Second entry"
        }
    }

    PanelMenuButtonPopup {
        id: buttonPopup
        width: 80
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: "Popup"
        toolTipText: "Opens the popup"

        Rectangle {
            width: 200
            height: 150
        }
    }

    ComboBox {
        id: comboBox
        width: 120
        x: 200
        anchors.bottom: parent.bottom
        model: 30
        toolTipText: "Opens the list"
    }

    // Controls whose lists open below them, clear of the control and of the pointer resting on it.
    Row {
        x: 10
        y: 10
        spacing: 20

        ComboBox {
            id: comboBoxInTheOpen
            width: 120
            model: 3
            toolTipText: "Opens the list"
        }
        PanelMenuButtonMenu {
            id: buttonMenuInTheOpen
            width: 80
            title: "Menu"
            toolTipText: "Opens the menu"

            MenuItem {
                text: "First entry"
            }
        }
        PanelMenuButtonPopup {
            id: buttonPopupInTheOpen
            width: 80
            text: "Popup"
            toolTipText: "Opens the popup"

            Rectangle {
                width: 100
                height: 50
            }
        }
    }

    TestCase {
        name: "MenusInWindow"
        when: windowShown

        function cleanup() {
            for (var popup of [findChild(moreMenu, "sidePanelMoreMenu"), findChild(buttonMenu, "panelMenuButtonMenu"),
                               findChild(buttonPopup, "panelMenuButtonPopup"), comboBox.popup,
                               findChild(buttonMenuInTheOpen, "panelMenuButtonMenu"),
                               findChild(buttonPopupInTheOpen, "panelMenuButtonPopup"), comboBoxInTheOpen.popup])
                popup.close();
        }

        // The popup's drawn area in the window's coordinates.
        function areaOf(popup) {
            var background = popup.background;
            var topLeft = background.mapToItem(root, 0, 0);
            return Qt.rect(topLeft.x, topLeft.y, background.width, background.height);
        }

        function verifyInsideWindow(popup, what) {
            tryVerify(function() { return popup.opened; }, 5000, what + " opens");
            var area = areaOf(popup);
            verify(area.x >= 0 && area.y >= 0, what + " starts at " + area.x + ", " + area.y);
            verify(area.x + area.width <= root.width && area.y + area.height <= root.height,
                   what + " ends at " + (area.x + area.width) + ", " + (area.y + area.height));
        }

        function test_moreMenuAtTheRightEdgeShowsItsLongestEntryInFull() {
            mouseClick(findChild(moreMenu, "sidePanelMoreMenuButton"));
            var menu = findChild(moreMenu, "sidePanelMoreMenu");
            verifyInsideWindow(menu, "the more menu");
            verify(menu.width > 225, "wider than its usual width for the long entry");
            verify(menu.width >= longEntry.implicitWidth);
            compare(longEntry.width, menu.availableWidth);
        }

        function test_buttonMenuAtTheBottomRightCorner() {
            mouseClick(buttonMenu);
            var menu = findChild(buttonMenu, "panelMenuButtonMenu");
            verifyInsideWindow(menu, "the button's menu");
            verify(menu.width >= buttonMenu.width, "at least as wide as its button");
        }

        function test_buttonPopupAtTheBottomLeftCorner() {
            mouseClick(buttonPopup);
            verifyInsideWindow(findChild(buttonPopup, "panelMenuButtonPopup"), "the button's popup");
        }

        function test_noToolTipOverAnOpenList_data() {
            return [
                { tag: "combo box", control: comboBoxInTheOpen, popup: comboBoxInTheOpen.popup },
                { tag: "button menu", control: buttonMenuInTheOpen,
                  popup: findChild(buttonMenuInTheOpen, "panelMenuButtonMenu") },
                { tag: "button popup", control: buttonPopupInTheOpen,
                  popup: findChild(buttonPopupInTheOpen, "panelMenuButtonPopup") },
            ];
        }

        // The pointer rests on the control, which the list leaves uncovered: its tooltip shows while
        // the list is closed, and stays closed for as long as the list is open.
        function test_noToolTipOverAnOpenList(data) {
            mouseMove(data.control, data.control.width / 2, data.control.height / 2);
            tryVerify(function() { return sharedToolTip.visible; }, 5000, "the tooltip of the closed control");
            mouseClick(data.control);
            tryVerify(function() { return data.popup.opened; }, 5000, "the list opens");
            var area = areaOf(data.popup);
            var control = data.control.mapToItem(root, 0, 0);
            verify(area.y >= control.y + data.control.height, "the list opens below its control");
            tryVerify(function() { return !sharedToolTip.visible; }, 1000, "the tooltip closes");
            wait(1500); // longer than the tooltip's delay
            verify(data.popup.opened);
            verify(!sharedToolTip.visible, "no tooltip over the open list");
        }

        function test_comboBoxListAtTheBottomEdge() {
            mouseClick(comboBox);
            verifyInsideWindow(comboBox.popup, "the list");
        }
    }
}
