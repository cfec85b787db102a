import QtQuick 2.11
import QtQuick.Dialogs 1.3
import com.yarvo 1.0

// Import or export of capture settings; visible exactly while its file dialog is. It acts on the
// camera shown when it was opened, and only while that camera is still the one shown and connected.
Item {
    id: root

    enum DialogType { Import, Export2D, Export3D }

    property int dialogType: ImportExportCaptureSettingsDialog.Import
    readonly property QtObject camera: fileDialog.subject
    // Kept apart from the camera, for the message once the camera itself is gone.
    property string cameraName: ""
    readonly property QtObject settingsModel: camera === null ? null
        : dialogType === ImportExportCaptureSettingsDialog.Export2D ? camera.settings2DModel : camera.settings3DModel
    readonly property bool exporting: dialogType !== ImportExportCaptureSettingsDialog.Import
    // The notice or the file dialog asks the user now.
    readonly property bool showing: fileDialog.visible || noticeDialog.visible
    property alias userSelectedNameFilter: fileDialog.userSelectedNameFilter

    signal failed(string message)

    function open(type) {
        dialogType = type;
        fileDialog.takeSubject();
        cameraName = camera !== null ? camera.serialNumber : "";
        if (exporting && settingsModel && settingsModel.numEnabledAcquisitions < settingsModel.numAcquisitions)
            noticeDialog.open();
        else
            fileDialog.openWithTakenSubject();
    }

    visible: fileDialog.visible

    FileDialogBase {
        id: fileDialog
        objectName: "captureSettingsFileDialog"
        selectExisting: !root.exporting
        title: root.dialogType === ImportExportCaptureSettingsDialog.Import ? "Import Capture Settings"
             : "Export " + (root.dialogType === ImportExportCaptureSettingsDialog.Export2D ? "2D" : "3D") + " Settings"
        nameFilters: [(root.dialogType === ImportExportCaptureSettingsDialog.Import ? ""
                      : root.dialogType === ImportExportCaptureSettingsDialog.Export2D ? "2D " : "3D ")
                      + "Settings .yml file (*.yml)"]
        liveSubject: yarvo.primaryCamera
        subjectUsable: subject !== null && subject === yarvo.primaryCamera && subject.cameraStatus === Camera.Connected
        noSubjectMessage: "There is no camera to " + (root.exporting ? "export capture settings from." : "import capture settings to.")
        unusableSubjectMessage: "The capture settings were not " + (root.exporting ? "exported" : "imported")
                                + ": the dialog was opened for camera " + root.cameraName
                                + ", which is no longer the connected camera."
        onFailed: root.failed(message)
        onAccepted: {
            if (root.exporting)
                withSubject(function() { root.settingsModel.saveSettingsToFile(fileUrl); });
            else
                withSubject(function(camera) { camera.loadSettingsFromFile(fileUrl); });
        }
    }

    MessageDialog {
        id: noticeDialog
        objectName: "disabledAcquisitionsNotice"
        title: "Notice"
        icon: StandardIcon.Warning
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        text: "Some acquisitions are disabled. These acquisitions will not be included in the exported settings file. "
              + "Do you want to continue?"
        onAccepted: fileDialog.openWithTakenSubject()
    }
}
