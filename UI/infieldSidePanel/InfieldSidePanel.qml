import QtQuick 2.11
import QtQuick.Dialogs 1.3
import com.yarvo 1.0
import "../sidePanelWidgets"
import "../widgets/layout"

// Placeholder with the exit rules of the infield-correction panel; its wizard comes later.
SidePanel {
    id: root

    readonly property QtObject camera: yarvo.primaryCamera
    readonly property QtObject model: camera !== null ? camera.infieldCalibrationModel : null

    signal exit()

    function requestExit() {
        if (model !== null && model.captureCount > 0)
            exitDialog.open();
        else
            exit();
    }

    onExit: {
        var cameras = yarvo.cameras;
        for (var i = 0; i < cameras.length; ++i) {
            if (cameras[i] && cameras[i].infieldCalibrationModel)
                cameras[i].infieldCalibrationModel.resetWizard();
        }
    }

    Loader {
        width: parent.width
        active: root.visible && root.model !== null

        sourceComponent: Column {
            Title {
                width: parent.width
                text: "Infield Correction"
                onExit: root.requestExit()
            }

            Cameras {
                displayInfieldCorrectionResetMenuItem: true
                onReset: root.model.resetCameraCorrection()
            }
        }
    }

    MessageDialog {
        id: exitDialog
        title: "Infield Correction"
        icon: StandardIcon.Information
        text: "Exiting will clear the measurements done so far. Are you sure you want to exit?"
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: root.exit()
    }
}
