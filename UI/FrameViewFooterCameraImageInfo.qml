import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style

// The footer's read-out of the pixel under the pointer: position, colour, point, normal and SNR.
// Given less than its labels' fixed widths, each label is only as wide as its text.
Row {
    id: root

    property QtObject camera: yarvo.primaryCamera
    property bool cameraImageMouseHover: false
    property int cameraImageMouseX: 0
    property int cameraImageMouseY: 0
    property QtObject frameView: null
    property string frameViewState: ""
    property real availableWidth: Number.POSITIVE_INFINITY

    // The labels' fixed widths and the spacing between the shown ones.
    readonly property real fixedWidth: {
        var sum = 0;
        var shown = 0;
        for (var i = 0; i < children.length; ++i) {
            var child = children[i];
            if (child.visible && child.fixedWidth !== undefined) {
                sum += child.fixedWidth;
                ++shown;
            }
        }
        return sum + spacing * Math.max(0, shown - 1);
    }
    readonly property bool shortened: fixedWidth > availableWidth

    readonly property QtObject frame: frameView ? frameView.currentFrame : null
    readonly property bool is3D: frame !== null && frame.type === Frame.Type3D
    readonly property bool inside: frame !== null && cameraImageMouseHover
                                   && cameraImageMouseX < frame.width && cameraImageMouseY < frame.height
    readonly property int row: cameraImageMouseY
    readonly property int column: cameraImageMouseX

    readonly property color pixelColor: inside && frameViewState === "color"
                                        ? frame.colorAtPixel(row, column) : Qt.rgba(0, 0, 0, 1)
    readonly property vector3d point: inside && is3D && frameViewState === "depth"
                                      ? frame.pointAtPixel(row, column) : Qt.vector3d(0, 0, 0)
    readonly property vector3d normal: inside && is3D && frameViewState === "normal"
                                       ? frame.normalAtPixel(row, column) : Qt.vector3d(0, 0, 0)
    readonly property real snr: inside && is3D ? frame.snrAtPixel(row, column) : 0
    readonly property QtObject snrThreshold: {
        var model = camera ? camera.settings3DModel : null;
        return model ? model.globalSettings.childNodeByPath(["processing", "filters", "noise", "removal", "threshold"])
                     : null;
    }

    function channelText(value) {
        return ("00" + Math.round(value * 255)).slice(-3);
    }

    spacing: 7

    FooterText {
        objectName: "position"
        fixedWidth: 80
        shortened: root.shortened
        text: root.cameraImageMouseHover ? "(" + root.column + ", " + root.row + ")" : ""
    }

    Repeater {
        model: root.frameViewState === "color" ? [["R: ", "r"], ["G: ", "g"], ["B: ", "b"]] : []

        FooterText {
            objectName: "color" + modelData[1]
            fixedWidth: 38
            shortened: root.shortened
            text: root.inside ? modelData[0] + root.channelText(root.pixelColor[modelData[1]]) : ""
        }
    }

    Repeater {
        model: root.is3D && root.frameViewState === "depth" ? [["X: ", "x"], ["Y: ", "y"], ["Z: ", "z"]] : []

        FooterText {
            objectName: "point" + modelData[1]
            fixedWidth: 55
            shortened: root.shortened
            text: root.inside ? modelData[0] + root.point[modelData[1]].toFixed(1) : ""
        }
    }

    FooterText {
        fixedWidth: 55
        shortened: root.shortened
        visible: root.is3D && root.frameViewState === "normal"
        text: root.inside ? "Normal: [" : ""
    }

    Repeater {
        model: root.is3D && root.frameViewState === "normal" ? [["X: ", "x"], ["Y: ", "y"], ["Z: ", "z"]] : []

        FooterText {
            objectName: "normal" + modelData[1]
            fixedWidth: 55
            shortened: root.shortened
            text: root.inside ? modelData[0] + root.normal[modelData[1]].toFixed(3) : ""
        }
    }

    FooterText {
        fixedWidth: 10
        shortened: root.shortened
        visible: root.is3D && root.frameViewState === "normal"
        text: root.inside ? "]" : ""
    }

    FooterText {
        objectName: "snr"
        fixedWidth: 120
        shortened: root.shortened
        visible: root.is3D
        text: {
            if (!root.inside)
                return "";
            var low = root.snrThreshold !== null && root.snr < root.snrThreshold.value;
            return "SNR: " + root.snr.toFixed(1) + (low ? " (Low)" : "");
        }
    }
}
