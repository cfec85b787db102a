import QtQuick 2.11
import QtQuick.Window 2.11
import "/UI/Style.js" as Style
import "../theme"

// The button below the acquisitions that appends one more, closed by a separator like the sections.
Column {
    id: root

    property QtObject settingsModel: null
    property bool capturing: false

    width: parent ? parent.width : 0
    spacing: Style.sidePanelSectionVerticalSpacing

    Button {
        objectName: "addAcquisitionButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Add Acquisition"
        toolTipText: "Add one additional acquisition to this capture"
        enabled: !root.capturing
        onClicked: root.settingsModel.addAcquisition()
    }

    Rectangle {
        width: root.width
        height: Style.thinLineWidth(Screen.devicePixelRatio)
        color: Style.sidePanelSeparatorColor
    }
}
