import QtQuick 2.11
import "/UI/Style.js" as Style
import "widgets"

Rectangle {
    id: root

    property alias text: label.text

    signal notificationClicked()
    signal dismissClicked()

    color: Style.notificationBackgroundColor

    MouseArea {
        objectName: "notificationClickArea"
        anchors.fill: parent
        onClicked: root.notificationClicked()
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 15
        anchors.rightMargin: 40
        font: Style.fontSmall
        color: Style.menuBarTextColor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    SvgImage {
        width: 16
        height: 16
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        source: "qrc:/UI/images/clear.svg"

        MouseArea {
            objectName: "notificationDismissArea"
            anchors.fill: parent
            anchors.margins: -10
            onClicked: root.dismissClicked()
        }
    }
}
