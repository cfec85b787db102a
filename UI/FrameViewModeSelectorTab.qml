import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
import "/UI/Style.js" as Style

// One tab of the mode selector: a live preview in a frame, its label in a bubble while hovered.
QC.AbstractButton {
    id: tab

    property string label: ""
    property string toolTipText: ""
    property Component preview: null

    checkable: true
    hoverEnabled: true
    padding: 0

    contentItem: Item {}

    background: Item {
        Loader {
            anchors.fill: parent
            anchors.margins: 1
            sourceComponent: tab.preview
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: 3
            border.width: 2
            border.color: tab.checked ? Style.frameViewModeSelectorSelectedBorderColor
                                      : Style.frameViewModeSelectorBorderColor

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                visible: tab.checked
                color: "transparent"
                border.width: Style.thinLineWidth(Screen.devicePixelRatio)
                border.color: Style.frameViewModeSelectorBorderColor
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            visible: tab.hovered
            width: bubbleText.implicitWidth + 12
            height: bubbleText.implicitHeight + 6
            radius: Style.toolTipRadius
            color: Style.toolTipBackgroundColor

            Text {
                id: bubbleText
                anchors.centerIn: parent
                text: tab.label
                color: Style.toolTipTextColor
                font: Style.fontSmall
            }
        }
    }

    QC.ToolTip.visible: hovered
    QC.ToolTip.text: toolTipText
    QC.ToolTip.delay: Style.toolTipShowDelay
}
