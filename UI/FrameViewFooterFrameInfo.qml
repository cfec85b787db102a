import QtQuick 2.11
import "/UI/Style.js" as Style

// Placeholder: a footer button that opens and closes the frame-information panel.
Rectangle {
    id: root

    property bool frameInfoSidePanelEnabled: false

    signal toggleFrameInfoSidePanelEnabled()

    color: frameInfoSidePanelEnabled ? Style.footerButtonCheckedBackgroundColor : "transparent"

    Text {
        anchors.centerIn: parent
        text: "Frame Info"
        color: Style.footerButtonTextColor
        font: Style.footerButtonFont
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggleFrameInfoSidePanelEnabled()
    }
}
