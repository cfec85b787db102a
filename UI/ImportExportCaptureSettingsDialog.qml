import QtQuick 2.11
import QtQuick.Dialogs 1.3

// Import or export of capture settings; visible exactly while its file dialog is.
Item {
    id: root

    enum DialogType { Import, Export2D, Export3D }

    property int dialogType: ImportExportCaptureSettingsDialog.Import
    readonly property QtObject camera: yarvo.primaryCamera
    readonly property QtObject settingsModel: camera === null ? null
        : dialogType === ImportExportCaptureSettingsDialog.Export2D ? camera.settings2DModel : camera.settings3DModel
    readonly property bool exporting: dialogType !== ImportExportCaptureSettingsDialog.Import

    function open(type) {
        dialogType = type;
        if (exporting && settingsModel && settingsModel.numEnabledAcquisitions < settingsModel.numAcquisitions)
            noticeDialog.open();
        else
            fileDialog.open();
    }

    visible: fileDialog.visible

    FileDialogBase {
        id: fileDialog
        selectExisting: !root.exporting
        title: root.dialogType === ImportExportCaptureSettingsDialog.Import ? "Import Capture Settings"
             : "Export " + (root.dialogType === ImportExportCaptureSettingsDialog.Export2D ? "2D" : "3D") + " Settings"
        nameFilters: [(root.dialogType === ImportExportCaptureSettingsDialog.Import ? ""
                      : root.dialogType === ImportExportCaptureSettingsDialog.Export2D ? "2D " : "3D ")
                      + "Settings .yml file (*.yml)"]
        onAccepted: {
            if (!root.exporting) {
                if (root.camera)
                    root.camera.loadSettingsFromFile(fileUrl);
            } else if (root.settingsModel) {
                root.settingsModel.saveSettingsToFile(fileUrl);
            }
        }
    }

    MessageDialog {
        id: noticeDialog
        title: "Notice"
        icon: StandardIcon.Warning
        standardButtons: StandardButton.Ok | StandardButton.Cancel
        text: "Some acquisitions are disabled. These acquisitions will not be included in the exported settings file. "
              + "Do you want to continue?"
        onAccepted: fileDialog.open()
    }
}
