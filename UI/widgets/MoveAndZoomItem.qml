import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Util.js" as Util

// Pans and zooms its content about the pointer, and reports the content pixel under the pointer.
// While the point picker is active, a left click over the content is a pick.
Item {
    id: root

    default property alias content: contentColumn.data
    property real itemScale: 1
    readonly property bool itemMouseHover: mouseArea.containsMouse && mouseArea.overContent
    property int itemMouseX: 0
    property int itemMouseY: 0
    // The container's top left relative to the item's centre.
    property real offsetX: 0
    property real offsetY: 0

    readonly property bool picking: CursorState.owner !== null

    signal picked()

    function clampScale(scale) {
        return Util.clamp(scale, width * 0.50 / contentColumn.width, 256);
    }

    function resetView() {
        if (contentColumn.width <= 0 || contentColumn.height <= 0)
            return;
        itemScale = clampScale(Math.min(width / (contentColumn.width * 1.30),
                                        height / (contentColumn.height * 1.30), 1));
        offsetX = -contentColumn.width * itemScale / 2;
        offsetY = -contentColumn.height * itemScale / 2;
    }

    function contentPoint(x, y) {
        return Qt.point((x - container.x) / itemScale, (y - container.y) / itemScale);
    }

    function updatePointerPixel() {
        var point = contentPoint(mouseArea.mouseX, mouseArea.mouseY);
        itemMouseX = Util.clamp(Math.floor(point.x), 0, Math.max(0, contentColumn.width - 1));
        itemMouseY = Util.clamp(Math.floor(point.y), 0, Math.max(0, contentColumn.height - 1));
    }

    // The pixel is taken again at once whenever the content moves, scales or changes size under
    // the pointer, or the pointer comes over the item without moving (the item was shown under
    // it): the read-out must never name a pixel the pointer is not over.
    function retakePointerPixel() {
        if (mouseArea.containsMouse)
            updatePointerPixel();
    }

    // Pointer moves update the pixel at most every 50 ms.
    function pointerMoved() {
        if (mouseArea.overContent && !pointerTimer.running)
            pointerTimer.start();
    }

    clip: true

    Item {
        id: container
        objectName: "moveAndZoomContainer"
        x: root.width / 2 + root.offsetX
        y: root.height / 2 + root.offsetY
        width: contentColumn.width
        height: contentColumn.height
        transformOrigin: Item.TopLeft
        scale: root.itemScale
        onXChanged: root.retakePointerPixel()
        onYChanged: root.retakePointerPixel()
        onScaleChanged: root.retakePointerPixel()

        Column {
            id: contentColumn
            onWidthChanged: {
                root.resetView();
                root.retakePointerPixel();
            }
            onHeightChanged: {
                root.resetView();
                root.retakePointerPixel();
            }
        }
    }

    Timer {
        id: pointerTimer
        interval: 50
        onTriggered: root.updatePointerPixel()
    }

    MouseArea {
        id: mouseArea

        property bool dragging: false
        property real lastX: 0
        property real lastY: 0
        readonly property bool overContent: {
            var point = root.contentPoint(mouseX, mouseY);
            return point.x >= 0 && point.y >= 0 && point.x < contentColumn.width && point.y < contentColumn.height;
        }

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        cursorShape: root.picking ? Qt.CrossCursor : Qt.ArrowCursor

        onContainsMouseChanged: root.retakePointerPixel()
        // Also when the pointer stands still and the item moved under it: hover events then
        // change the position without a positionChanged.
        onMouseXChanged: root.pointerMoved()
        onMouseYChanged: root.pointerMoved()

        onPressed: {
            root.forceActiveFocus();
            if (root.picking && mouse.button === Qt.LeftButton) {
                if (overContent) {
                    root.updatePointerPixel();
                    root.picked();
                }
                return;
            }
            dragging = true;
            lastX = mouse.x;
            lastY = mouse.y;
        }
        onReleased: dragging = false
        onCanceled: dragging = false
        onPositionChanged: {
            if (dragging) {
                root.offsetX += mouse.x - lastX;
                root.offsetY += mouse.y - lastY;
                lastX = mouse.x;
                lastY = mouse.y;
            }
        }
        onWheel: {
            if (dragging || contentColumn.width <= 0)
                return;
            var oldScale = root.itemScale;
            var newScale = root.clampScale(oldScale * Math.pow(1.15, wheel.angleDelta.y / 120));
            var factor = newScale / oldScale;
            root.offsetX += (1 - factor) * (wheel.x - root.offsetX - root.width / 2);
            root.offsetY += (1 - factor) * (wheel.y - root.offsetY - root.height / 2);
            root.itemScale = newScale;
        }
    }
}
