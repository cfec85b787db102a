import QtQuick 2.11
import "/UI/Style.js" as Style

Rectangle {
    default property alias leftSection: row.data

    width: parent ? parent.width : 0
    implicitHeight: Style.panelMenuBarHeight
    color: Style.panelBackgroundColor

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: Style.panelMenuBarSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.panelMenuBarSpacing
    }
}
