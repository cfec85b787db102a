import QtQuick 2.11

// The centre view of 2D frames: their colour image.
Item {
    id: root

    property QtObject frameView: yarvo.frameView2D
    property var footerTooltips: []
    readonly property alias cameraImageView: cameraImageView

    function resetView() {
        cameraImageView.resetView();
    }

    function resetLayout() {
        cameraImageView.resetView();
    }

    state: "color"
    states: [
        State { name: "color" }
    ]

    Frame2DCameraImageView {
        id: cameraImageView
        objectName: "frame2DCameraImageView"
        anchors.fill: parent
        frameView: root.frameView
    }
}
