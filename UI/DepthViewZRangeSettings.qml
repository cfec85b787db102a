import QtQuick 2.11
import "/UI/Style.js" as Style
import "widgets"

// The content of the "Z Range" popup: the fixed-range switch with its bounds, why they cannot be
// drawn if so, and the point cloud's own range with a way back to it.
Column {
    id: root

    property QtObject frameView: null
    readonly property QtObject depthViewSettings: frameView ? frameView.depthViewSettings : null
    readonly property QtObject frame: frameView ? frameView.currentFrame : null
    readonly property bool fixedRangeOn: depthViewSettings !== null && depthViewSettings.fixedZRange.enabled.value

    spacing: 20

    ColumnSettingsTree {
        width: root.width
        model: root.depthViewSettings ? [root.depthViewSettings.fixedZRange] : []
    }

    // Why the typed range cannot be drawn, next to where it is typed.
    Text {
        objectName: "zRangeProblem"
        width: root.width
        visible: text !== ""
        text: root.frameView ? root.frameView.zRangeProblem : ""
        wrapMode: Text.WordWrap
        color: Style.sidePanelErrorTextColor
        font: Style.fontSmall
    }

    Column {
        objectName: "pointCloudZRange"
        anchors.right: parent.right
        width: root.width - 5
        spacing: 5
        visible: root.fixedRangeOn && root.frame !== null && root.frame.hasValidPoints

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignRight
            color: Style.panelMenuPopupTextColor
            font: Style.fontSmall
            text: root.frame && root.frame.hasValidPoints
                  ? "Point Cloud Z Minimum: " + root.frame.zRange.min.toFixed(2) + " mm\n"
                    + "Point Cloud Z Maximum: " + root.frame.zRange.max.toFixed(2) + " mm"
                  : ""
        }

        Text {
            id: resetLink
            objectName: "resetZRange"
            anchors.right: parent.right
            text: "Reset Z Range"
            font: Style.fontSmall
            color: resetMouseArea.containsMouse ? Style.panelMenuPopupClickableTextHoverColor
                                                : Style.panelMenuPopupClickableTextColor

            MouseArea {
                id: resetMouseArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    resetLink.forceActiveFocus();
                    root.depthViewSettings.resetZRangeToMatchPointCloud();
                }
            }
        }
    }
}
