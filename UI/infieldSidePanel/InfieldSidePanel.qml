import QtQuick 2.11
import QtQuick.Dialogs 1.3
import com.yarvo 1.0
import "../sidePanelWidgets"
import "../widgets/layout"

// The infield-correction tool in place of the main side panel, on the primary camera.
SidePanel {
    id: root

    readonly property QtObject camera: yarvo.primaryCamera
    readonly property QtObject model: camera !== null ? camera.infieldCalibrationModel : null
    readonly property bool cameraConnected: camera !== null && camera.cameraStatus === Camera.Connected
    readonly property bool cameraIsBusy: camera !== null && (camera.capturing || isBusyStatus(camera.cameraStatus))
    readonly property bool modelIsBusy: model !== null && model.isBusy

    signal exit()

    function isBusyStatus(status) {
        switch (status) {
        case Camera.Available:
        case Camera.Connected:
        case Camera.FirmwareUpdateRequired:
        case Camera.Inaccessible:
            return false;
        default:
            return true;
        }
    }

    function requestExit() {
        if (model !== null && model.captureCount > 0)
            exitDialog.open();
        else
            exit();
    }

    // Every camera's wizard starts afresh next time, not only the primary camera's.
    onExit: {
        var cameras = yarvo.cameras;
        for (var i = 0; i < cameras.length; ++i) {
            if (cameras[i] && cameras[i].infieldCalibrationModel)
                cameras[i].infieldCalibrationModel.resetWizard();
        }
    }

    Loader {
        objectName: "infieldContent"
        width: parent ? parent.width : 0
        active: root.visible && root.camera !== null && root.model !== null

        sourceComponent: Column {
            Title {
                width: parent.width
                text: "Infield Correction"
                onExit: root.requestExit()
            }

            About {
                objectName: "infieldAbout"
            }

            InfieldCameras {
                objectName: "infieldCameras"
                enabled: !root.cameraIsBusy && !root.modelIsBusy
            }

            InfieldCaptureWizard {
                objectName: "infieldCaptureWizard"
                visible: root.cameraConnected
                enabled: !root.cameraIsBusy && !root.modelIsBusy
                model: root.model
                onExit: root.exit()
            }
        }
    }

    MessageDialog {
        id: exitDialog
        objectName: "infieldExitDialog"
        title: "Infield Correction"
        icon: StandardIcon.Information
        text: "Exiting will clear the measurements done so far. Are you sure you want to exit?"
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: root.exit()
    }
}
