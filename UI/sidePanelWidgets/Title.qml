import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
import "/UI/Style.js" as Style

Column {
    id: root

    property alias text: label.text

    signal exit()

    width: parent ? parent.width : 0
    topPadding: 0
    bottomPadding: Style.sidePanelSectionVerticalSpacing
    spacing: Style.sidePanelSectionVerticalSpacing

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 2 * Style.sidePanelHorizontalContentPadding
        height: Math.max(label.height, 20)

        QC.Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            font: Style.sidePanelTitleFont
            color: Style.sidePanelHeaderTextColor
        }

        SidePanelSectionButton {
            objectName: "titleExitButton"
            width: 20
            height: 20
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/UI/images/clear.svg"
            onClicked: root.exit()
        }
    }

    Rectangle {
        width: root.width
        height: Style.thinLineWidth(Screen.devicePixelRatio)
        color: Style.sidePanelSeparatorColor
    }
}
