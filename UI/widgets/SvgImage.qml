import QtQuick 2.11
import QtQuick.Window 2.11

// An SVG drawn sharply at the item's size. The item has no implicit size on purpose: the
// inner image's implicit size would feed back into layouts and resize it in a loop when the
// device pixel ratio is above 1.
Item {
    property alias source: image.source

    Image {
        id: image
        anchors.fill: parent
        sourceSize: Qt.size(parent.width * Screen.devicePixelRatio, parent.height * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
