import QtQuick 2.11

// Saves the settings of the frame that the given view shows when the dialog opens.
Item {
    id: root

    property var frameView: undefined
    readonly property alias dialog: fileDialog

    signal failed(string message)

    function open(view) {
        frameView = view;
        fileDialog.open();
    }

    visible: fileDialog.visible

    SaveFileDialog {
        id: fileDialog
        title: "Save Frame Settings"
        nameFilters: ["YML (*.yml)"]
        frameView: root.frameView ? root.frameView : null
        onFailed: root.failed(message)
        onAccepted: {
            if (!root.frameView)
                studio.fatalError("SaveFrameSettingsDialog: frameView is unset!");
            else if (!subjectTaken)
                studio.fatalError("SaveFrameSettingsDialog: The frameView has no current frame!");
            else
                withSubject(function(frame) { frame.saveSettings(fileUrl); });
        }
    }
}
