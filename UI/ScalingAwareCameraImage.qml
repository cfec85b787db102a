import QtQuick 2.11
import com.yarvo 1.0

// A camera image at one item unit per image pixel, drawn so that every screen pixel shows exactly
// one image pixel at any zoom and UI scale; smoothed while zoomed out.
Item {
    id: root

    property QtObject frameView: null
    property int type: CameraImage.Color
    property real itemScale: 1
    property real smoothingScaleLimit: 1
    readonly property alias cameraImageItem: cameraImage
    readonly property size cameraImageSize: Qt.size(cameraImage.implicitWidth, cameraImage.implicitHeight)

    implicitWidth: cameraImage.implicitWidth
    implicitHeight: cameraImage.implicitHeight

    layer.enabled: itemScale <= smoothingScaleLimit && width > 0 && height > 0
    layer.smooth: true
    layer.mipmap: true
    layer.textureSize: Qt.size(Math.max(1, width / studio.scale), Math.max(1, height / studio.scale))

    CameraImage {
        id: cameraImage
        width: implicitWidth
        height: implicitHeight
        frameView: root.frameView
        type: root.type
        onError: studio.fatalError(error)
    }

    ShaderEffectSource {
        id: imageLayer
        sourceItem: cameraImage
        hideSource: true
        smooth: false
        textureSize: root.cameraImageSize
        visible: false
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.width > 0 && root.height > 0

        property variant source: imageLayer
        property size imageSize: root.cameraImageSize

        fragmentShader: "
            uniform sampler2D source;
            uniform lowp float qt_Opacity;
            uniform highp vec2 imageSize;
            varying highp vec2 qt_TexCoord0;
            void main() {
                gl_FragColor = texture2D(source, (ceil(qt_TexCoord0 * imageSize) - 0.5) / imageSize) * qt_Opacity;
            }"

        // Qt's threaded render loop reports Error without a log for shaders that compiled and
        // draw; a real compile failure always carries the compiler's log.
        onLogChanged: {
            if (status === ShaderEffect.Error && log !== "")
                studio.fatalError("Failed to compile CameraImage ShaderEffect. Error:\n\n" + log);
        }
    }
}
