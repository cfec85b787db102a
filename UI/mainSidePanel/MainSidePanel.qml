import QtQuick 2.11
import com.yarvo 1.0
import "../sidePanelWidgets"
import "../widgets/layout"

// The camera list and, while the primary camera is connected, how to capture and the settings.
SidePanel {
    id: panel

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
        active: panel.cameraConnected
        sourceComponent: Column {
            id: capturePanel

            readonly property QtObject camera: panel.camera
            readonly property QtObject settingsModel: camera.settingsModel
            readonly property QtObject globalSettings: settingsModel ? settingsModel.globalSettings : null
            readonly property bool manualMode: settingsModel !== null && settingsModel.captureMethod === SettingsModel.Manual
            readonly property bool capturing: camera.capturing
            readonly property bool capturingSingleAcquisitionLiveMode: capturing && camera.singleAcquisitionLiveModeOn
            // In assisted modes the settings show only once they come from the chosen assistant or preset.
            readonly property bool showSettingSections: settingsModel !== null
                && (manualMode
                    || (settingsModel.assistedCaptureMethod === SettingsModel.CaptureAssistant
                        && settingsModel.currentSettingsSource === SettingsModel.SourceCaptureAssistant
                        && !camera.findingSuggestedSettings)
                    || (settingsModel.assistedCaptureMethod === SettingsModel.Preset
                        && settingsModel.currentSettingsSource === SettingsModel.SourcePreset))

            // Every section tests for its node first: the 2D tree lacks some of them.
            function node(path) {
                var current = globalSettings;
                for (var i = 0; i < path.length && current !== null; ++i)
                    current = current.hasChildNodeByName(path[i]) ? current.childNodeByName(path[i]) : null;
                return current;
            }

            width: parent ? parent.width : 0

            Capture {
                id: captureSection
                objectName: "captureSection"
                camera: capturePanel.camera
            }

            Repeater {
                model: [
                    { title: "Options", path: ["experimental"], collapsed: false, name: "optionsSection" },
                    { title: "Sampling", path: ["sampling"], collapsed: false, name: "samplingSection" }
                ]
                delegate: globalSettingsSection
            }

            Repeater {
                model: capturePanel.settingsModel !== null ? capturePanel.settingsModel.acquisitionsModel : null

                CaptureAcquisition {
                    id: acquisitionSection
                    objectName: "acquisitionSection" + (index + 1)
                    visible: capturePanel.showSettingSections
                    settingsModel: capturePanel.settingsModel
                    acquisition: model.object
                    settingsIndex: index
                    manualMode: capturePanel.manualMode
                    capturing: capturePanel.capturing
                    capturingSingleAcquisitionLiveMode: capturePanel.capturingSingleAcquisitionLiveMode

                    Connections {
                        target: captureSection
                        function onExpandAll() {
                            acquisitionSection.expand();
                        }
                        function onCollapseAll() {
                            acquisitionSection.collapse();
                        }
                    }
                }
            }

            AddCaptureAcquisition {
                objectName: "addCaptureAcquisition"
                visible: capturePanel.showSettingSections && capturePanel.manualMode
                         && capturePanel.settingsModel.supportsMultipleAcquisitions
                settingsModel: capturePanel.settingsModel
                capturing: capturePanel.capturing
            }

            Repeater {
                model: [
                    { title: "Region Of Interest", path: ["regionOfInterest"], collapsed: true, name: "regionOfInterestSection", alwaysShown: true },
                    { title: "Filters", path: ["processing", "filters"], collapsed: false, name: "filtersSection", collapsesOnNewSource: true },
                    { title: "Color", path: ["processing", "color"], collapsed: true, name: "colorSection", collapsesOnNewSource: true },
                    { title: "Diagnostics", path: ["diagnostics"], collapsed: true, name: "diagnosticsSection", alwaysShown: true }
                ]
                delegate: globalSettingsSection
            }

            Component {
                id: globalSettingsSection

                CaptureGlobalSettings {
                    id: section
                    objectName: modelData.name
                    headerText: modelData.title
                    collapsed: modelData.collapsed
                    model: capturePanel.node(modelData.path)
                    visible: (capturePanel.showSettingSections || modelData.alwaysShown === true) && model !== null
                    manualMode: capturePanel.manualMode
                    capturing: capturePanel.capturing
                    capturingSingleAcquisitionLiveMode: capturePanel.capturingSingleAcquisitionLiveMode

                    // Settings from a preset or the assistant start with these groups closed.
                    Connections {
                        target: modelData.collapsesOnNewSource === true ? capturePanel.settingsModel : null
                        function onCurrentSettingsSourceChanged() {
                            if (capturePanel.settingsModel.currentSettingsSource !== SettingsModel.SourceManual)
                                section.collapse();
                        }
                    }
                }
            }
        }
    }
}
