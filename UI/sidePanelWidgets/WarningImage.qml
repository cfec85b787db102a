import QtQuick 2.11
import "../widgets"

SvgImage {
    width: 48
    height: 48
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    source: "qrc:/UI/images/warning.svg"
}
