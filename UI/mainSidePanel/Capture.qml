import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import com.yarvo 1.0
import "../theme"
import "../widgets"
import "../widgets/layout"
import "/UI/Util.js" as Util

// How to capture and the capture buttons, with their keyboard shortcuts.
SidePanelSection {
    id: root

    property QtObject camera: null
    readonly property QtObject settingsModel: camera ? camera.settingsModel : null
    readonly property bool cameraConnected: camera !== null && camera.cameraStatus === Camera.Connected
    readonly property bool capturing: cameraConnected && camera.capturing
    readonly property bool assistedMode: settingsModel !== null && settingsModel.captureMethod === SettingsModel.Assisted
    readonly property bool manualMode: !assistedMode
    readonly property bool captureAssistantMode: assistedMode
                                                 && settingsModel.assistedCaptureMethod === SettingsModel.CaptureAssistant
    readonly property bool presetMode: assistedMode && settingsModel.assistedCaptureMethod === SettingsModel.Preset
    readonly property bool canSuggestSettingsAndCapture: cameraConnected && captureAssistantMode && !capturing
    readonly property bool canManualCapture: cameraConnected && (manualMode || presetMode) && !capturing
                                             && settingsModel !== null && settingsModel.capturePossible
    readonly property bool liveModeOn: cameraConnected && camera.liveModeOn
    // Whether the window shows a popup that takes Escape: any that its overlay holds while shown,
    // but the tooltip every control shows, which takes no key.
    readonly property bool popupShown: {
        var overlay = QC.Overlay.overlay;
        if (overlay === null)
            return false;
        var toolTipItem = QC.ToolTip.toolTip.contentItem.parent;
        for (var i = 0; i < overlay.children.length; ++i) {
            var child = overlay.children[i];
            if (child.visible && child !== toolTipItem)
                return true;
        }
        return false;
    }
    readonly property bool currentSettingsModelSupportsAssistedMethod:
        cameraConnected && settingsModel !== null && (settingsModel.supportsCaptureAssistant || settingsModel.presetsModel !== null)

    readonly property bool unselectedMode: assistedMode && settingsModel.assistedCaptureMethod === SettingsModel.Unselected
    readonly property var presets: settingsModel !== null && settingsModel.presetsModel !== null
                                   ? settingsModel.presetsModel.presets : []
    readonly property int presetCount: presets.length
    readonly property int captureAssistantIndex: presetCount
    // A preset edited or replaced since it was applied must be applied again before capturing.
    readonly property bool presetNeedsApplying: presetMode && settingsModel.currentSettingsSource !== SettingsModel.SourcePreset

    signal expandAll()
    signal collapseAll()

    // The entry of the preset box at index: a preset, or the capture assistant last.
    function applyAssistedEntry(index) {
        if (index === captureAssistantIndex) {
            settingsModel.assistedCaptureMethod = SettingsModel.CaptureAssistant;
        } else if (index < captureAssistantIndex) {
            settingsModel.assistedCaptureMethod = SettingsModel.Preset;
            settingsModel.setSettingsPreset(index);
        } else {
            studio.fatalError("Automatic capture is not last in list");
        }
    }

    function setCaptureMethod(method) {
        if (settingsModel !== null)
            settingsModel.captureMethod = method;
    }

    function capture() {
        if (canSuggestSettingsAndCapture || canManualCapture)
            camera.capture();
    }

    function suggestSettingsAndCapture() {
        if (canSuggestSettingsAndCapture)
            camera.suggestSettingsAndCapture();
    }

    function startLive() {
        if (canManualCapture)
            camera.startLive();
    }

    function stopLive() {
        if (liveModeOn)
            camera.stopLive();
    }

    headerText: "Capture"
    headerWidget: SidePanelHeaderTabBar {
        objectName: "captureModeTabBar"
        width: 88
        enabled: !root.capturing
        currentIndex: yarvo.currentFrameView === yarvo.frameView2D ? 0 : 1
        model: [["2D", Util.toolTipTextWithShortcut("Capture 2D images", shortcut2D.sequence)],
                ["3D", Util.toolTipTextWithShortcut("Capture 3D point clouds", shortcut3D.sequence)]]
        onClicked: yarvo.currentFrameView = currentIndex === 0 ? yarvo.frameView2D : yarvo.frameView3D
    }

    headerMenu: Component {
        SidePanelMoreMenu {
            PanelMenuMenuItem {
                objectName: "expandAllMenuItem"
                text: "Expand all acquisitions"
                onTriggered: root.expandAll()
            }
            PanelMenuMenuItem {
                objectName: "collapseAllMenuItem"
                text: "Collapse all acquisitions"
                onTriggered: root.collapseAll()
            }
            MenuSeparator {}
            PanelMenuMenuItem {
                objectName: "resetSettingsMenuItem"
                text: "Reset settings to default"
                enabled: !root.capturing && root.settingsModel !== null
                onTriggered: root.settingsModel.resetToDefaultBasedOnCaptureMethod()
            }
        }
    }

    Shortcut {
        id: shortcut2D
        sequence: "Shift+2"
        enabled: root.visible && !root.capturing
        onActivated: yarvo.currentFrameView = yarvo.frameView2D
    }
    Shortcut {
        id: shortcut3D
        sequence: "Shift+3"
        enabled: root.visible && !root.capturing
        onActivated: yarvo.currentFrameView = yarvo.frameView3D
    }
    Shortcut {
        id: shortcutCapture
        sequence: "F5"
        enabled: root.visible
        onActivated: root.captureAssistantMode ? root.suggestSettingsAndCapture() : root.capture()
    }
    Shortcut {
        id: shortcutLive
        sequence: "Shift+F5"
        enabled: root.visible
        onActivated: root.liveModeOn ? root.stopLive() : root.startLive()
    }
    // Escape is this panel's only when nothing else wants it: an open menu, list or popup closes
    // on it (two enabled shortcuts for one key would take turns, so the first press would do
    // nothing), and a focused item that uses it claims it before any shortcut is asked.
    Shortcut {
        id: shortcutEscape
        sequence: "Escape"
        enabled: (CursorState.owner !== null || root.liveModeOn) && !root.popupShown
        onActivated: {
            if (CursorState.owner !== null)
                CursorState.owner = null;
            else
                root.stopLive();
        }
    }

    Shortcut {
        id: shortcutMethod
        sequence: "Shift+M"
        enabled: methodTabBar.visible && !root.capturing
        onActivated: root.setCaptureMethod(root.manualMode ? SettingsModel.Assisted : SettingsModel.Manual)
    }

    SidePanelTabBar {
        id: methodTabBar
        objectName: "captureMethodTabBar"
        width: root.columnWidth
        visible: root.currentSettingsModelSupportsAssistedMethod
        enabled: !root.capturing
        currentIndex: root.manualMode ? 1 : 0
        model: [["Assisted", Util.toolTipTextWithShortcut(
                     "Capture using the Capture Assistant to analyze the scene, or select a preset", shortcutMethod.sequence)],
                ["Manual", Util.toolTipTextWithShortcut("Capture using manually configured settings", shortcutMethod.sequence)]]
        onClicked: root.setCaptureMethod(currentIndex === 1 ? SettingsModel.Manual : SettingsModel.Assisted)
    }

    ComboBox {
        id: presetBox
        objectName: "presetComboBox"
        width: root.columnWidth
        visible: root.cameraConnected && root.assistedMode
        enabled: !root.capturing
        model: root.presets.map(function(preset) { return preset.category + ": " + preset.label; })
                   .concat(["Auto (Scene analysis)"])
        currentIndex: root.captureAssistantMode ? root.captureAssistantIndex
                    : root.unselectedMode || root.settingsModel === null || root.settingsModel.selectedPresetIndex < 0 ? 0
                    : root.settingsModel.selectedPresetIndex
        displayText: root.unselectedMode ? "Please select a preset..." : currentText
        onActivated: root.applyAssistedEntry(index)
    }

    // The ambient-light frequency the chosen preset is made for; the assistant entry has none.
    ColumnSettingsTree {
        objectName: "presetAmbientLightFrequency"
        readonly property var frequency: presetBox.visible && !root.unselectedMode
                                         && presetBox.currentIndex < root.presetCount
                                         ? root.presets[presetBox.currentIndex].ambientLightFrequency : null
        width: root.columnWidth
        visible: !!frequency
        model: visible ? [frequency] : []
    }

    QC.Label {
        objectName: "noCameraConnected"
        visible: !root.cameraConnected
        width: root.columnWidth
        height: 40
        text: "No camera connected"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Row {
        objectName: "captureButtons"
        visible: root.cameraConnected && !root.captureAssistantMode
        spacing: 8

        Button {
            objectName: "applyPresetButton"
            text: "Apply Preset"
            visible: root.presetNeedsApplying
            enabled: !root.capturing
            onClicked: root.applyAssistedEntry(presetBox.currentIndex)
        }

        Button {
            objectName: "captureButton"
            text: "Capture"
            visible: !root.presetNeedsApplying
            enabled: root.canManualCapture
            toolTipText: Util.toolTipTextWithShortcut("Trigger a capture with the specified settings", shortcutCapture.sequence)
            onClicked: root.capture()
        }
        Button {
            objectName: "liveButton"
            text: "Live"
            visible: !root.liveModeOn && !root.presetNeedsApplying
            enabled: root.canManualCapture
            toolTipText: Util.toolTipTextWithShortcut("Capture continuously with the specified settings", shortcutLive.sequence)
            onClicked: root.startLive()
        }
        Button {
            objectName: "stopButton"
            text: "Stop"
            visible: root.liveModeOn && !root.presetNeedsApplying
            enabled: root.camera !== null && !root.camera.stoppingLiveMode
            toolTipText: Util.toolTipTextWithShortcut("Stop live capture", shortcutEscape.sequence)
            onClicked: root.stopLive()
        }
    }

    Column {
        objectName: "captureAssistantConfig"
        width: root.columnWidth
        spacing: 6
        visible: root.cameraConnected && root.captureAssistantMode && root.settingsModel.captureAssistantConfigModel !== null

        QC.Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Analyze the scene and get a capture with suggested settings."
        }

        ColumnSettingsTree {
            model: parent.visible ? root.settingsModel.captureAssistantConfigModel.childNodes : []
        }
    }

    Row {
        objectName: "captureAssistantButtons"
        visible: root.cameraConnected && root.captureAssistantMode
        spacing: 8

        Button {
            objectName: "analyzeAndCaptureButton"
            text: "Analyze & Capture"
            enabled: root.canSuggestSettingsAndCapture
            toolTipText: Util.toolTipTextWithShortcut(
                "Analyze the scene using the Capture Assistant and then capture with the suggested settings",
                shortcutCapture.sequence)
            onClicked: root.suggestSettingsAndCapture()
        }
        Button {
            objectName: "assistantCaptureButton"
            text: "Capture"
            enabled: root.canSuggestSettingsAndCapture
                     && root.settingsModel.currentSettingsSource === SettingsModel.SourceCaptureAssistant
            toolTipText: "Capture with current settings"
            onClicked: root.capture()
        }
    }
}
