import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "widgets"

// The colour image of the 2D view, panned and zoomed.
Rectangle {
    id: root

    property QtObject frameView: null
    readonly property alias itemMouseHover: moveAndZoom.itemMouseHover
    readonly property alias itemMouseX: moveAndZoom.itemMouseX
    readonly property alias itemMouseY: moveAndZoom.itemMouseY

    function resetView() {
        moveAndZoom.resetView();
    }

    color: Style.frameView2DImageBackgroundColor

    MoveAndZoomItem {
        id: moveAndZoom
        anchors.fill: parent

        ScalingAwareCameraImage {
            objectName: "colorImage2D"
            frameView: root.frameView
            type: CameraImage.Color
            itemScale: moveAndZoom.itemScale
        }
    }
}
