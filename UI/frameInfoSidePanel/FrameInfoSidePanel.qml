import QtQuick 2.11
import "../widgets/layout"

// The right-hand panel of the centre view: file, frame and settings information of the current
// frame. The trees are read only while their sections are shown.
SidePanel {
    id: root

    property QtObject frameView: yarvo.currentFrameView
    readonly property QtObject frame: frameView ? frameView.currentFrame : null

    signal saveSettingsRequested(QtObject frameView)

    FileInfo {
        objectName: "fileInfoSection"
        frameView: root.frameView
        visible: root.visible && root.frame !== null && root.frame.fileInfoModel !== null
    }

    FrameInfo {
        objectName: "frameInfoSection"
        frameView: root.frameView
    }

    FrameSettings {
        objectName: "frameSettingsSection"
        frameView: root.frameView
        onSaveSettingsRequested: root.saveSettingsRequested(frameView)
    }
}
