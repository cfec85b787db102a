import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "widgets"

// The four images of a 3D frame, one shown by state, panned and zoomed; a pick on them hands the
// 3D point under the pointer to the point picker's owner.
Rectangle {
    id: root

    property QtObject frameView: null
    property string viewState: "color"
    // The colour bars start below the view's menu bar, which grows when its buttons wrap.
    property real colorBarTop: Style.panelMenuBarHeight
    // Room kept free below the colour bars, for what lies over the view's bottom edge.
    property real colorBarBottomMargin: 0
    readonly property real colorBarWidth: Math.max(depthColorBar.visible ? depthColorBar.width : 0,
                                                   snrColorBar.visible ? snrColorBar.width : 0)
    readonly property QtObject frame: frameView ? frameView.currentFrame : null
    readonly property alias itemMouseHover: moveAndZoom.itemMouseHover
    readonly property alias itemMouseX: moveAndZoom.itemMouseX
    readonly property alias itemMouseY: moveAndZoom.itemMouseY
    readonly property Item colorImageItem: colorImage.cameraImageItem
    readonly property Item depthImageItem: depthImage.cameraImageItem
    readonly property Item snrImageItem: snrImage.cameraImageItem
    readonly property Item normalImageItem: normalImage.cameraImageItem

    function resetView() {
        moveAndZoom.resetView();
    }

    color: Style.frameView2DImageBackgroundColor

    MoveAndZoomItem {
        id: moveAndZoom
        anchors.fill: parent

        onPicked: {
            var x = moveAndZoom.itemMouseX;
            var y = moveAndZoom.itemMouseY;
            if (root.frame && CursorState.owner && x < root.frame.width && y < root.frame.height)
                CursorState.owner.selectPoint(root.frame.pointAtPixel(y, x));
        }

        ScalingAwareCameraImage {
            id: colorImage
            objectName: "colorImage"
            visible: root.viewState === "color"
            frameView: root.frameView
            type: CameraImage.Color
            itemScale: moveAndZoom.itemScale
        }

        ScalingAwareCameraImage {
            id: depthImage
            objectName: "depthImage"
            visible: root.viewState === "depth" && root.frameView !== null && root.frameView.validZRange
                     && root.frameView.hasPointsInsideZRange
            frameView: root.frameView
            type: CameraImage.Depth
            itemScale: moveAndZoom.itemScale
        }

        ScalingAwareCameraImage {
            id: snrImage
            objectName: "snrImage"
            visible: root.viewState === "snr"
            frameView: root.frameView
            type: CameraImage.Snr
            itemScale: moveAndZoom.itemScale
            smoothingScaleLimit: 5
        }

        ScalingAwareCameraImage {
            id: normalImage
            objectName: "normalImage"
            visible: root.viewState === "normal"
            frameView: root.frameView
            type: CameraImage.Normal
            itemScale: moveAndZoom.itemScale
        }
    }

    DepthViewZColorBar {
        id: depthColorBar
        objectName: "depthColorBar"
        y: root.colorBarTop
        height: parent.height - y - root.colorBarBottomMargin
        frameView: root.frameView
        visible: root.frame !== null && root.viewState === "depth" && root.frameView.validZRange
    }

    SnrImageViewColorBar {
        id: snrColorBar
        objectName: "snrColorBar"
        y: root.colorBarTop
        height: parent.height - y - root.colorBarBottomMargin
        frameView: root.frameView
        visible: root.frame !== null && root.viewState === "snr"
    }
}
