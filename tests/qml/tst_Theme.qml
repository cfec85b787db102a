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

    Row {
        y: 160
        spacing: 20

        // Shows its tooltip while hovered, whatever the text says, as the point picker does.
        Rectangle {
            id: hoverTipItem
            property string toolTipText: "Old tip"
            width: 60
            height: 30

            MouseArea {
                id: hoverTipArea
                anchors.fill: parent
                hoverEnabled: true
            }

            QC.ToolTip.visible: hoverTipArea.containsMouse
            QC.ToolTip.text: toolTipText
            QC.ToolTip.delay: Style.toolTipShowDelay
        }
        Button {
            id: changingTipButton
            text: "Changing"
            toolTipText: "Old tip"
        }
        Button {
            id: neighbourButton
            text: "Neighbour"
            toolTipText: "Neighbour's tip"
        }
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

        readonly property string newText: "The tip as it reads now, longer than before"

        function test_toolTipShowsTheCurrentTextOfItsControl_data() {
            return [
                { tag: "hovered item, changed during the show delay", control: hoverTipItem, changed: hoverTipItem,
                  whileShown: false, expected: newText },
                { tag: "hovered item, changed while shown", control: hoverTipItem, changed: hoverTipItem,
                  whileShown: true, expected: newText },
                { tag: "button, changed during the show delay", control: changingTipButton, changed: changingTipButton,
                  whileShown: false, expected: newText },
                { tag: "button, changed while shown", control: changingTipButton, changed: changingTipButton,
                  whileShown: true, expected: newText },
                { tag: "another control's changed during the show delay", control: hoverTipItem,
                  changed: neighbourButton, whileShown: false, expected: "Old tip" },
            ];
        }

        // The pointer rests on a control whose tooltip text changes, as the point picker's does
        // when a click turns picking on: the tooltip opens, or stays, with the text as it reads now.
        function test_toolTipShowsTheCurrentTextOfItsControl(data) {
            var toolTip = QC.ToolTip.toolTip;
            mouseMove(root, 390, 390);
            tryVerify(function() { return !toolTip.visible; });
            hoverTipItem.toolTipText = "Old tip";
            changingTipButton.toolTipText = "Old tip";
            neighbourButton.toolTipText = "Neighbour's tip";

            mouseMove(data.control, 5, 5);
            tryVerify(function() { return toolTip.parent === data.control; }, 5000, "the control's tooltip is due");
            if (data.whileShown)
                tryVerify(function() { return toolTip.opened; }, 5000, "the tooltip opens");
            else
                verify(!toolTip.visible, "the show delay runs");
            data.changed.toolTipText = newText;

            tryVerify(function() { return toolTip.opened; }, 5000, "the tooltip opens");
            var shownText = toolTip.contentItem.children[0];
            tryCompare(shownText, "text", data.expected);
            compare(shownText.width, shownText.implicitWidth, "the text is not cut");
            tryVerify(function() {
                return toolTip.width >= shownText.width + toolTip.leftPadding + toolTip.rightPadding;
            }, 1000, "the box holds the text");
            mouseMove(root, 390, 390);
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
