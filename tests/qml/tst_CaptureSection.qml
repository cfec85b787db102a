import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/mainSidePanel"

// The capture section against a mock camera: its buttons, modes and keyboard shortcuts.
Item {
    id: root
    width: 300
    height: 400

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: cameraComponent
        Camera {}
    }

    Component {
        id: modelComponent
        SettingsModel {}
    }

    Component {
        id: presetsComponent
        QtObject {
            property var presets: [
                { category: "Inside", label: "Consumer Goods", ambientLightFrequency: frequencyNode },
                { category: "Outside", label: "Parcels", ambientLightFrequency: frequencyNode }
            ]
            property QtObject frequencyNode: QtObject {
                property int settingType: SettingsNode.Bool
                property QtObject meta: QtObject {
                    property string label: "Ambient Light Adaptation"
                    property string description: ""
                    property int mutabilityWhileCapturing: SettingsMeta.Mutable
                }
                property bool value: false
            }
        }
    }

    // As a user's choice in the box.
    function applyEntry(box, index) {
        box.currentIndex = index;
        box.activated(index);
    }

    Component {
        id: sectionComponent
        Capture {}
    }

    TestCase {
        name: "CaptureSection"
        when: windowShown

        property var section: null
        property var camera: null

        function init() {
            yarvo.currentFrameView = yarvo.frameView3D;
            CursorState.owner = null;
            camera = createTemporaryObject(cameraComponent, root, {
                cameraStatus: Camera.Connected,
                settingsModel: createTemporaryObject(modelComponent, root)
            });
            section = createTemporaryObject(sectionComponent, root, { camera: camera });
            section.forceActiveFocus();
            // Shortcuts reach only the active window; on a loaded machine activation can lag the show.
            tryVerify(function() { return Qt.application.state === Qt.ApplicationActive; }, 5000);
        }

        // As a click on a tab: the bar moves to it and reports the click.
        function clickTab(bar, index) {
            bar.currentIndex = index;
            bar.clicked();
        }

        function button(name) {
            var found = findChild(section, name);
            verify(found !== null, name);
            return found;
        }

        function test_noCameraConnected() {
            camera.cameraStatus = Camera.Available;
            verify(findChild(section, "noCameraConnected").visible);
            verify(!button("captureButtons").visible);
            verify(!button("captureAssistantButtons").visible);
            keyClick(Qt.Key_F5);
            compare(camera.operations, []);
        }

        function test_manualCaptureAndLiveByKeys() {
            verify(button("captureButton").enabled);
            keyClick(Qt.Key_F5);
            keyClick(Qt.Key_F5, Qt.ShiftModifier);
            compare(camera.operations, ["capture", "startLive"]);
            camera.liveModeOn = true;
            camera.capturing = true;
            verify(button("stopButton").visible);
            verify(!button("liveButton").visible);
            keyClick(Qt.Key_F5);
            keyClick(Qt.Key_F5, Qt.ShiftModifier);
            compare(camera.operations, ["capture", "startLive", "stopLive"]);
        }

        function test_escapeEndsPickingBeforeLive() {
            camera.liveModeOn = true;
            camera.capturing = true;
            CursorState.owner = section;
            keyClick(Qt.Key_Escape);
            compare(CursorState.owner, null);
            compare(camera.operations, []);
            keyClick(Qt.Key_Escape);
            compare(camera.operations, ["stopLive"]);
        }

        function test_captureAssistantMode() {
            camera.settingsModel.captureMethod = SettingsModel.Assisted;
            camera.settingsModel.assistedCaptureMethod = SettingsModel.CaptureAssistant;
            verify(button("captureAssistantButtons").visible);
            verify(!button("captureButtons").visible);
            verify(!button("assistantCaptureButton").enabled);
            keyClick(Qt.Key_F5);
            compare(camera.operations, ["suggest"]);
            camera.settingsModel.currentSettingsSource = SettingsModel.SourceCaptureAssistant;
            button("assistantCaptureButton").clicked();
            compare(camera.operations, ["suggest", "capture"]);
        }

        function test_unselectedAssistedModeCannotCapture() {
            camera.settingsModel.captureMethod = SettingsModel.Assisted;
            verify(button("captureButtons").visible);
            verify(!button("captureButton").enabled);
            verify(!button("liveButton").enabled);
            keyClick(Qt.Key_F5);
            keyClick(Qt.Key_F5, Qt.ShiftModifier);
            compare(camera.operations, []);
        }

        function test_methodTabsAndShiftM() {
            var tabs = button("captureMethodTabBar");
            verify(tabs.visible);
            compare(tabs.currentIndex, 1);
            keySequence("Shift+M");
            compare(camera.settingsModel.captureMethod, SettingsModel.Assisted);
            compare(tabs.currentIndex, 0);
            camera.capturing = true;
            verify(!tabs.enabled);
            keySequence("Shift+M");
            compare(camera.settingsModel.captureMethod, SettingsModel.Assisted);
            camera.capturing = false;
            clickTab(tabs, 1);
            compare(camera.settingsModel.captureMethod, SettingsModel.Manual);
            // A model without presets or assistant (2D) has no method choice.
            camera.settingsModel.supportsCaptureAssistant = false;
            verify(!tabs.visible);
        }

        function test_presetBox() {
            var model = camera.settingsModel;
            model.presetsModel = presetsComponent.createObject(model);
            model.captureMethod = SettingsModel.Assisted;
            var box = button("presetComboBox");
            verify(box.visible);
            compare(box.count, 3);
            compare(box.displayText, "Please select a preset...");
            var frequency = button("presetAmbientLightFrequency");
            verify(!frequency.visible);
            compare(box.textAt(0), "Inside: Consumer Goods");
            compare(box.textAt(2), "Auto (Scene analysis)");

            root.applyEntry(box, 1);
            compare(model.assistedCaptureMethod, SettingsModel.Preset);
            compare(model.appliedPresets, [1]);
            compare(box.currentIndex, 1);
            verify(frequency.visible);
            verify(button("captureButton").visible);
            // Edited since: the preset must be applied again before capturing.
            model.currentSettingsSource = SettingsModel.SourceManual;
            verify(!button("captureButton").visible);
            button("applyPresetButton").clicked();
            compare(model.appliedPresets, [1, 1]);

            root.applyEntry(box, 2);
            compare(model.assistedCaptureMethod, SettingsModel.CaptureAssistant);
            compare(box.currentIndex, 2);
            verify(button("captureAssistantButtons").visible);
            verify(!frequency.visible);
        }

        function test_headerMenu() {
            var expanded = 0;
            var collapsed = 0;
            section.expandAll.connect(function() { ++expanded; });
            section.collapseAll.connect(function() { ++collapsed; });
            mouseClick(button("sidePanelMoreMenuButton"));
            var menu = button("sidePanelMoreMenu");
            tryVerify(function() { return menu.opened; });
            button("expandAllMenuItem").triggered();
            button("collapseAllMenuItem").triggered();
            compare([expanded, collapsed], [1, 1]);
            var reset = button("resetSettingsMenuItem");
            reset.triggered();
            compare(camera.settingsModel.resets, 1);
            camera.capturing = true;
            verify(!reset.enabled);
        }

        function test_viewKeysAndTabsFollowTheFrameView() {
            var tabs = findChild(section, "captureModeTabBar");
            compare(tabs.currentIndex, 1);
            clickTab(tabs, 0);
            compare(yarvo.currentFrameView, yarvo.frameView2D);
            yarvo.currentFrameView = yarvo.frameView3D;
            keySequence("Shift+2");
            compare(yarvo.currentFrameView, yarvo.frameView2D);
            compare(tabs.currentIndex, 0);
            camera.capturing = true;
            keySequence("Shift+3");
            compare(yarvo.currentFrameView, yarvo.frameView2D);
            camera.capturing = false;
            keySequence("Shift+3");
            compare(yarvo.currentFrameView, yarvo.frameView3D);
        }
    }
}
