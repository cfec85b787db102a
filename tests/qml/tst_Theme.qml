import QtQuick 2.11
import QtTest 1.2
import QtQuick.Controls 2.4 as QC
import "qrc:/UI/theme"
import "qrc:/UI/Style.js" as Style

Item {
    id: root
    width: 400
    height: 400

    Button {
        id: disabledButton
        text: "Disabled"
        enabled: false
    }

    Button {
        id: enabledButton
        y: 40
        text: "Enabled"
        toolTipText: "Tip"
    }

    Menu {
        id: menu
        MenuItem {
            id: hiddenItem
            text: "Hidden"
            visible: false
        }
        MenuItem {
            id: checkableItem
            text: "Checkable"
            checkable: true
            shortcut: "Ctrl+Shift+H"
        }
        MenuItem {
            id: disabledItem
            text: "Disabled"
            enabled: false
            shortcut: "Ctrl+Shift+J"
        }
    }

    ComboBox {
        id: comboBox
        y: 80
        width: 200
        model: ["one", "two", "three"]
    }

    Loader {
        id: tipLoader
        y: 120
        sourceComponent: Button {
            text: "Unloaded"
            toolTipText: "Tip of an unloaded button"
        }
    }

    TestCase {
        name: "Theme"
        when: windowShown

        SignalSpy {
            id: checkableClicks
            target: checkableItem
            signalName: "clicked"
        }

        SignalSpy {
            id: disabledClicks
            target: disabledItem
            signalName: "clicked"
        }

        function test_disabledButtonIsFaded() {
            compare(disabledButton.background.opacity, 0.6);
            compare(disabledButton.contentItem.opacity, 0.4);
            compare(enabledButton.background.opacity, 1);
            compare(enabledButton.contentItem.opacity, 1);
            compare(enabledButton.implicitHeight, Style.buttonHeight);
        }

        function test_hoveredButtonIsLightened() {
            var background = enabledButton.background;
            verify(Qt.colorEqual(background.backgroundColor, Style.buttonDarkBackgroundColor));
            mouseMove(enabledButton, 5, 5);
            tryVerify(function() { return Qt.colorEqual(background.color, background.highlightColor); });
            mouseMove(root, 390, 390);
        }

        function test_hiddenMenuItemTakesNoSpaceOrFocus() {
            menu.open();
            tryCompare(menu, "opened", true);
            compare(hiddenItem.height, 0);
            compare(hiddenItem.focusPolicy, Qt.NoFocus);
            hiddenItem.visible = true;
            compare(hiddenItem.height, Style.menuItemHeight);
            compare(hiddenItem.focusPolicy, Qt.StrongFocus);
            hiddenItem.visible = false;
            menu.close();
        }

        // An entry hidden while it has the focus, as "Disconnect" is once its click disconnected:
        // it keeps taking focus until the focus leaves it (Qt refuses the change before).
        function test_menuItemHiddenWithTheFocusGivesUpFocusAfterwards() {
            menu.open();
            tryCompare(menu, "opened", true);
            checkableItem.forceActiveFocus();
            verify(checkableItem.activeFocus);
            checkableItem.visible = false;
            menu.close();
            tryCompare(menu, "visible", false);
            tryCompare(checkableItem, "activeFocus", false);
            menu.open();
            tryCompare(menu, "opened", true);
            compare(checkableItem.focusPolicy, Qt.NoFocus);
            checkableItem.visible = true;
            compare(checkableItem.focusPolicy, Qt.StrongFocus);
            menu.close();
        }

        function test_menuItemShortcutTogglesWhileEnabled() {
            checkableClicks.clear();
            disabledClicks.clear();
            checkableItem.checked = false;
            keySequence("Ctrl+Shift+H");
            compare(checkableClicks.count, 1);
            verify(checkableItem.checked);
            keySequence("Ctrl+Shift+J");
            compare(disabledClicks.count, 0);
        }

        function test_menuItemFormatsShortcut() {
            compare(checkableItem.formatShortcut("Ctrl++"), "Ctrl+Plus");
            compare(checkableItem.formatShortcut("Ctrl+-"), "Ctrl+Minus");
        }

        function test_comboBoxListsEntriesOnlyWhileOpen() {
            var list = comboBox.popup.contentItem;
            compare(list.count, 0);
            mouseClick(comboBox);
            tryCompare(comboBox.popup, "opened", true);
            compare(list.count, 3);
            compare(comboBox.popup.y, comboBox.height + 3);
            keyClick(Qt.Key_Escape);
            tryCompare(comboBox.popup, "visible", false);
            compare(list.count, 0);
        }

        function hoverLongerThanTheToolTipDelay(button) {
            mouseMove(button, 5, 5);
            tryVerify(function() { return button.hovered; });
            // The event loop stands still, so the show delay runs out before anything else happens.
            var end = Date.now() + Style.toolTipShowDelay + 50;
            while (Date.now() < end) {}
        }

        function test_toolTipOfAnUnloadedControlDoesNotOpen() {
            tipLoader.active = true;
            var button = tipLoader.item;
            hoverLongerThanTheToolTipDelay(button);
            tryVerify(function() { return button.QC.ToolTip.toolTip.visible; });
            mouseMove(root, 390, 390);
            tryVerify(function() { return !button.QC.ToolTip.toolTip.visible; });

            // Unloading clears the button's bindings, so its tooltip is not hidden by them, and
            // the button lingers outside the window until it is deleted: a tooltip opening then
            // finds no window (a warning, fatal in the program).
            hoverLongerThanTheToolTipDelay(button);
            tipLoader.active = false;
            wait(Style.toolTipShowDelay + 100);
            mouseMove(root, 390, 390);
        }
    }
}
