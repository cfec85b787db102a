import QtQuick 2.11
import "/UI/Style.js" as Style

// Placeholder with the interface the centre view uses; the 3D frame view replaces it.
Rectangle {
    property var footerTooltips: []
    property alias cameraImageView: cameraImageView
    property int pointCloudColorMode: 0
    property bool pointCloudMeshEnabled: false

    function resetView() {}
    function resetLayout() {}

    color: Style.frameViewPointCloudBackgroundColor

    Item {
        id: cameraImageView
        property bool itemMouseHover: false
        property int itemMouseX: 0
        property int itemMouseY: 0
    }
}
