import QtQuick 2.11
import com.yarvo 1.0
import "../sidePanelWidgets"
import "../widgets/layout"

// The camera list and, while the primary camera is connected, how to capture.
SidePanel {
    readonly property QtObject camera: yarvo.primaryCamera
    readonly property bool cameraConnected: camera !== null && camera.cameraStatus === Camera.Connected

    function resetLayout() {
        panelEnabled = true;
    }

    Cameras {
        objectName: "cameras"
    }

    Loader {
        objectName: "captureContent"
        width: parent ? parent.width : 0
        active: cameraConnected
        sourceComponent: Capture {
            objectName: "captureSection"
            camera: yarvo.primaryCamera
        }
    }
}
