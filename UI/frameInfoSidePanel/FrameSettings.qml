import QtQuick 2.11
import com.yarvo 1.0
import "../widgets/layout"
import "../widgets/treeModelView"

// The settings the frame was captured with; they can be applied to the camera or saved.
FrameInfoSidePanelSection {
    id: root

    property QtObject camera: yarvo.primaryCamera
    readonly property bool showSettings: visible && frame !== null && frame.settingsInfoModel !== null
    readonly property bool showSettingsUnavailableLabel: visible && !showSettings
    readonly property bool canApplySettings: showSettings && camera !== null
                                             && camera.cameraStatus === Camera.Connected && !camera.capturing

    // Asks the main window to save the shown frame's settings; it binds the frame when its dialog opens.
    signal saveSettingsRequested(QtObject frameView)

    function applySettings() {
        if (canApplySettings)
            camera.setSettingsFromFrame(frame);
    }

    headerText: "Settings"
    headerMenu: Component {
        SidePanelMoreMenu {
            PanelMenuMenuItem {
                objectName: "applySettingsMenuItem"
                text: "Apply these settings"
                enabled: root.canApplySettings
                onTriggered: root.applySettings()
            }
            PanelMenuMenuItem {
                objectName: "saveSettingsMenuItem"
                text: "Save these settings to file"
                enabled: root.showSettings
                onTriggered: root.saveSettingsRequested(root.frameView)
            }
        }
    }

    TreeModelView {
        objectName: "settingsInfoTree"
        model: root.showSettings ? root.frame.settingsInfoModel.childNodes : []
    }

    SidePanelLabel {
        objectName: "settingsUnavailableLabel"
        width: parent.width
        visible: root.showSettingsUnavailableLabel
        text: "Settings are not available for this frame."
    }
}
