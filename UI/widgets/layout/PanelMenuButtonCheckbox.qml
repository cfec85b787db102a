import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"

ButtonBackground {
    id: root

    property bool checked: false
    property alias text: label.text

    signal clicked()

    backgroundColor: Style.panelMenuBarButtonBackgroundColor
    hovered: mouseArea.containsMouse
    implicitHeight: Style.panelMenuBarButtonHeight
    implicitWidth: row.width + 10

    Row {
        id: row
        anchors.centerIn: parent
        height: parent.height
        spacing: 4
        rightPadding: 3

        // Only shows the state: disabled, so it never animates or takes clicks.
        CheckBox {
            anchors.verticalCenter: parent.verticalCenter
            checked: root.checked
            enabled: false
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            color: Style.panelMenuBarButtonTextColor
            font: Style.fontSmall
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "panelMenuButtonCheckboxMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: root.clicked()
    }
}
