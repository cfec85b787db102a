import QtQuick 2.11
import "../widgets"

Item {
    property alias text: label.text
    property alias font: label.font
    property alias color: label.color

    implicitWidth: label.implicitWidth + 12 + arrow.width
    implicitHeight: label.implicitHeight

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 12 - arrow.width
        elide: Text.ElideRight
        opacity: enabled ? 1 : 0.4
    }

    SvgImage {
        id: arrow
        source: "qrc:/UI/images/arrow_dropdown.svg"
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        opacity: enabled ? 0.80 : 0.40
    }
}
