import QtQuick 2.11
import "/UI/Style.js" as Style
import "widgets"

// The footer button that opens and closes the frame-information panel.
Rectangle {
    id: root

    property QtObject frameView: yarvo.currentFrameView
    property bool frameInfoSidePanelEnabled: false

    signal toggleFrameInfoSidePanelEnabled()

    color: frameInfoSidePanelEnabled ? Style.footerButtonCheckedBackgroundColor : Style.footerBackgroundColor

    Row {
        anchors.centerIn: parent
        spacing: 8

        SvgImage {
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/UI/images/info.svg"
            opacity: 0.6
        }

        Text {
            objectName: "frameInfoButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.frameView !== null && root.frameView.currentFrame !== null
            text: "Information"
            color: Style.footerButtonTextColor
            font: Style.footerButtonFont
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggleFrameInfoSidePanelEnabled()
    }
}
