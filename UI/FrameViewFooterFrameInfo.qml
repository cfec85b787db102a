import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "widgets"

// The footer button that opens and closes the frame-information panel. Compact, it shows its icon
// alone, with the label as its tooltip.
Rectangle {
    id: root

    property QtObject frameView: yarvo.currentFrameView
    property bool frameInfoSidePanelEnabled: false
    property bool compact: false
    readonly property string label: "Information"
    readonly property int compactWidth: icon.width + 2 * 13

    signal toggleFrameInfoSidePanelEnabled()

    color: frameInfoSidePanelEnabled ? Style.footerButtonCheckedBackgroundColor : Style.footerBackgroundColor

    Row {
        anchors.centerIn: parent
        spacing: 8

        SvgImage {
            id: icon
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/UI/images/info.svg"
            opacity: 0.6
        }

        Text {
            objectName: "frameInfoButtonLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.compact && root.frameView !== null && root.frameView.currentFrame !== null
            text: root.label
            color: Style.footerButtonTextColor
            font: Style.footerButtonFont
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: root.compact
        onClicked: root.toggleFrameInfoSidePanelEnabled()
    }

    QC.ToolTip.visible: root.compact && mouseArea.containsMouse
    QC.ToolTip.text: root.label
    QC.ToolTip.delay: Style.toolTipShowDelay
}
