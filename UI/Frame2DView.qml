import QtQuick 2.11
import "/UI/Style.js" as Style

// Placeholder with the interface the centre view uses; the 2D frame view replaces it.
Rectangle {
    property var footerTooltips: []
    property alias cameraImageView: cameraImageView

    function resetView() {}
    function resetLayout() {}

    color: Style.frameView2DImageBackgroundColor

    Item {
        id: cameraImageView
        property bool itemMouseHover: false
        property int itemMouseX: 0
        property int itemMouseY: 0
    }
}
