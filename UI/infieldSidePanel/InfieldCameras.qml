import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "../sidePanelWidgets"
import "../widgets/layout"

// The camera section with the correction the camera holds, and its reset.
Cameras {
    id: root

    readonly property bool cameraConnected: cameraStatus === Camera.Connected
    readonly property int modelState: infieldModel !== null ? infieldModel.state : InfieldCorrectionModel.Idle
    readonly property string lastCorrectionTimeStamp: infieldModel !== null ? infieldModel.lastCorrectionTimeStamp : ""

    displayInfieldCorrectionResetMenuItem: true
    onReset: {
        if (infieldModel !== null)
            infieldModel.resetCameraCorrection();
    }

    SidePanelLabel {
        objectName: "infieldResetStatus"
        width: parent.width
        visible: root.cameraConnected && text !== ""
        text: root.modelState === InfieldCorrectionModel.Resetting ? "Resetting correction..."
            : root.modelState === InfieldCorrectionModel.ResetFail && root.infieldModel !== null ? root.infieldModel.errorMessage
            : ""
        color: root.modelState === InfieldCorrectionModel.ResetFail ? Style.sidePanelErrorTextColor : Style.sidePanelTextColor
    }

    SidePanelLabel {
        objectName: "infieldLastCorrection"
        width: parent.width
        visible: root.cameraConnected && root.modelState !== InfieldCorrectionModel.Resetting
        text: root.lastCorrectionTimeStamp !== "" ? "Last correction: " + root.lastCorrectionTimeStamp
                                                  : "No infield correction saved on the camera."
    }
}
