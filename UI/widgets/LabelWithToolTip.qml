import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

QC.Label {
    id: label

    property string toolTipText: ""
    property alias mouseArea: mouseArea

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.margins: -3
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        propagateComposedEvents: true
        enabled: label.toolTipText !== ""
    }

    QC.ToolTip.visible: mouseArea.containsMouse && toolTipText !== ""
    QC.ToolTip.text: toolTipText
    QC.ToolTip.delay: Style.toolTipShowDelay
}
