import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
import "/UI/Style.js" as Style
import "../../widgets"

Column {
    id: root

    default property alias content: contentColumn.data
    property alias headerText: headerLabel.text
    property alias headerFont: headerLabel.font
    property alias headerColor: headerLabel.color
    property Component headerMenu: null
    property alias headerWidget: headerWidgetRow.data
    property Component collapsedContent: null
    property alias sidePanelSeparatorLineColor: separator.color
    property bool collapsed: false
    property real contentOpacity: 1
    property real columnWidth: width - 2 * Style.sidePanelHorizontalContentPadding
    // Off until the section is complete, so a section built collapsed does not animate.
    property bool transitionsEnabled: false

    function expand() {
        collapsed = false;
    }

    function collapse() {
        collapsed = true;
    }

    width: parent ? parent.width : 0
    topPadding: 0
    bottomPadding: 0
    spacing: Style.sidePanelSectionVerticalSpacing

    Component.onCompleted: transitionsEnabled = true

    Item {
        id: header
        objectName: "sidePanelSectionHeader"
        x: Style.sidePanelHorizontalContentPadding
        width: root.columnWidth
        height: headerLabel.height - 4
        visible: root.headerText !== ""

        MouseArea {
            objectName: "sidePanelSectionHeaderClickArea"
            // From 10 left of the header and 6 above it to 10 before the header menu.
            x: -10
            y: -4 - 6
            width: headerMenuLoader.x
            height: headerLabel.height + 6
            onClicked: root.collapsed = !root.collapsed
        }

        Item {
            y: -4
            width: parent.width
            height: headerLabel.height

            SvgImage {
                id: arrow
                width: 10
                height: 10
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/UI/images/arrow_dropdown.svg"
                rotation: root.collapsed ? 270 : 0
                opacity: 0.80 * root.contentOpacity
            }

            QC.Label {
                id: headerLabel
                anchors.left: arrow.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                font: Style.sidePanelHeaderFont
                color: Style.sidePanelHeaderTextColor
            }

            Row {
                id: headerWidgetRow
                anchors.left: headerLabel.right
                anchors.leftMargin: 5
                anchors.verticalCenter: parent.verticalCenter
            }

            Loader {
                id: headerMenuLoader
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                width: item ? item.width : 0
                sourceComponent: root.headerMenu
            }
        }
    }

    Item {
        id: contentArea
        width: root.width
        height: Math.max(contentColumn.height, collapsedLoader.height)
        visible: height > 0
        clip: true

        Column {
            id: contentColumn
            objectName: "sidePanelSectionContent"
            x: Style.sidePanelHorizontalContentPadding
            width: root.columnWidth
            height: root.collapsed ? 0 : implicitHeight
            opacity: root.contentOpacity
            visible: height > 0

            Behavior on height {
                enabled: root.transitionsEnabled
                NumberAnimation { duration: Style.sidePanelHeightAnimationDuration }
            }
        }

        Loader {
            id: collapsedLoader
            objectName: "sidePanelSectionCollapsedContent"
            x: Style.sidePanelHorizontalContentPadding
            width: root.columnWidth
            active: root.collapsed && root.collapsedContent !== null
            sourceComponent: root.collapsedContent
            opacity: contentColumn.height <= height ? root.contentOpacity : 0

            MouseArea {
                anchors.fill: parent
                onClicked: root.collapsed = !root.collapsed
            }
        }
    }

    Rectangle {
        id: separator
        objectName: "sidePanelSeparator"
        width: root.width
        height: Style.thinLineWidth(Screen.devicePixelRatio)
        color: Style.sidePanelSeparatorColor
    }
}
