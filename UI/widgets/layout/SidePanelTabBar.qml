import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "../../theme"

// Disabled while the document that uses it reports `capturing`.
QC.TabBar {
    id: bar

    // Entries: [text, tooltip text].
    property var model: []
    property real radius: Style.buttonRadius
    // The highlight jumps while the bar becomes visible and moves afterwards.
    property bool highlightAnimated: false

    signal clicked()

    width: parent ? parent.width : 0
    implicitHeight: Style.buttonHeight
    padding: 0
    spacing: 0
    enabled: !(typeof capturing !== "undefined" && capturing)

    onVisibleChanged: {
        highlightAnimated = false;
        if (visible)
            highlightTimer.restart();
    }
    Component.onCompleted: highlightTimer.restart()

    Timer {
        id: highlightTimer
        interval: 1
        onTriggered: bar.highlightAnimated = true
    }

    Repeater {
        model: bar.model

        SidePanelTabButton {
            text: modelData[0]
            toolTipText: modelData[1]
            height: bar.availableHeight
            onClicked: bar.clicked()
        }
    }

    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: false
        highlightFollowsCurrentItem: true
        highlightMoveDuration: bar.highlightAnimated ? Style.sidePanelTabAnimationSpeed : 0
        highlightResizeDuration: highlightMoveDuration
        highlightMoveVelocity: -1
        highlightResizeVelocity: -1

        highlight: ButtonBackground {
            radius: bar.radius
            z: -1
        }
    }

    // Swallows clicks on the padding margin.
    background: MouseArea {
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: bar.leftPadding
            anchors.rightMargin: bar.rightPadding
            anchors.topMargin: bar.topPadding
            anchors.bottomMargin: bar.bottomPadding
            color: Style.sidePanelTabBarNonSelectedBackgroundColor
            radius: bar.radius
        }
    }
}
