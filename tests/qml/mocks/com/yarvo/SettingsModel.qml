import QtQuick 2.11

// Stand-in for a camera's settings model: the enumerations and what the capture panel reads.
QtObject {
    enum CaptureMethod { Assisted, Manual }
    enum AssistedCaptureMethod { Unselected, CaptureAssistant, Preset }
    enum CurrentSettingsSource { SourceCaptureAssistant, SourcePreset, SourceManual }

    property int captureMethod: 1
    property int assistedCaptureMethod: 0
    property int currentSettingsSource: 2
    property bool capturePossible: true
    property bool supportsCaptureAssistant: true
    property bool brightnessBoostMode: false
    property QtObject presetsModel: null
    property QtObject captureAssistantConfigModel: null
    property int selectedPresetIndex: -1
    property var appliedPresets: []
    property int resets: 0

    function setSettingsPreset(index) {
        appliedPresets = appliedPresets.concat([index]);
        selectedPresetIndex = index;
        currentSettingsSource = 1;
    }

    function resetToDefaultBasedOnCaptureMethod() {
        ++resets;
    }
}
