import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "../../theme"

Rectangle {
    id: root

    property int expandedWidth: 0
    property int collapsedWidth: 0
    property bool panelEnabled: true
    property alias backgroundColor: root.color
    default property alias content: column.data

    color: Style.sidePanelBackgroundColor
    width: panelEnabled ? expandedWidth : collapsedWidth
    clip: true

    Flickable {
        id: flickable
        objectName: "sidePanelFlickable"
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        visible: root.panelEnabled
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        QC.ScrollBar.vertical: ScrollBar {}

        Column {
            id: column
            width: flickable.width
            topPadding: Style.sidePanelSectionVerticalSpacing - 2
            bottomPadding: 40
        }
    }

    // A collapsed strip opens the panel when clicked.
    MouseArea {
        objectName: "sidePanelCollapsedStrip"
        anchors.fill: parent
        enabled: !root.panelEnabled && root.collapsedWidth > 0
        onClicked: root.panelEnabled = true
    }
}
