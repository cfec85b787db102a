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
            mouseClick(button("assistantCaptureButton"));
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
            mouseClick(tabs.itemAt(1));
            compare(camera.settingsModel.captureMethod, SettingsModel.Manual);
            // A model without presets or assistant (2D) has no method choice.
            camera.settingsModel.supportsCaptureAssistant = false;
            verify(!tabs.visible);
        }

        function test_viewKeysAndTabsFollowTheFrameView() {
            var tabs = findChild(section, "captureModeTabBar");
            compare(tabs.currentIndex, 1);
            mouseClick(tabs.itemAt(0));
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
