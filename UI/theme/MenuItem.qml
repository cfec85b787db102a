import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import QtQuick.Controls.Material.impl 2.12
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util

QC.MenuItem {
    id: control

    // Key sequence of the application-wide shortcut that this item owns; empty for none.
    property string shortcut: ""
    property color labelColor: Style.menuItemTextColor
    property real indicatorScale: 0.72

    function formatShortcut(str) {
        return Util.formatKeySequence(str);
    }

    function triggerClick() {
        if (checkable)
            toggle();
        clicked();
    }

    height: visible ? Style.menuItemHeight : 0
    // A hidden entry takes no focus, so the keys skip it; one hidden while it has the focus (its
    // click hid it) keeps it until the focus moves on: Qt refuses the change before.
    focusPolicy: visible || activeFocus ? Qt.StrongFocus : Qt.NoFocus
    font: Style.menuBarFont
    leftPadding: 15
    rightPadding: 15

    contentItem: Item {
        implicitWidth: label.implicitWidth + shortcutLabel.implicitWidth + 20
        implicitHeight: label.implicitHeight

        Text {
            id: label
            x: control.checkable && control.indicator ? control.indicator.width * 1.1 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - shortcutLabel.width - 10
            text: control.text
            font: control.font
            elide: Text.ElideRight
            color: control.enabled ? control.labelColor : control.Material.hintTextColor
        }

        Text {
            id: shortcutLabel
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: control.formatShortcut(control.shortcut)
            font: control.font
            color: label.color
            opacity: 0.50
        }
    }

    indicator: Item {
        x: control.leftPadding - 2
        y: (control.height - height) / 2
        implicitWidth: 20
        implicitHeight: 20
        visible: control.checkable
        scale: control.indicatorScale
        opacity: control.enabled ? 1 : 0.60

        RadioIndicator {
            anchors.centerIn: parent
            visible: control.autoExclusive
            control: control
            border.color: Style.menuItemRadioButtonIndicatorColor
        }

        CheckIndicator {
            anchors.centerIn: parent
            visible: !control.autoExclusive
            control: control
            checkState: control.checked ? Qt.Checked : Qt.Unchecked
        }
    }

    background: Rectangle {
        color: control.highlighted ? Style.menuItemSelectedBackgroundColor : "transparent"
    }

    Keys.onReturnPressed: triggerClick()

    Shortcut {
        sequence: control.shortcut
        context: Qt.ApplicationShortcut
        enabled: control.enabled && control.shortcut !== ""
        onActivated: control.triggerClick()
    }
}
