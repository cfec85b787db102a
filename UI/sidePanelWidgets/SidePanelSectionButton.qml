import QtQuick 2.11
import "../widgets"

SvgImage {
    id: root

    signal clicked()

    opacity: 0.70

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
