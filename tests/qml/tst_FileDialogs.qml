import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

// The frame dialogs of the main window and the frame-settings dialog, with mock frames that
// record what is saved.
Item {
    id: root
    width: 200
    height: 200

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: studioComponent
        Studio {}
    }

    Component {
        id: frameComponent
        Frame {
            property var saves: []
            function save(url, filter) { saves = saves.concat(["save " + filter]); }
            function saveColorImage(url, filter) { saves = saves.concat(["color " + filter]); }
            function saveSettings(url) { saves = saves.concat(["settings"]); }
            function exportFrameNameFilters() { return ["PLY (*.ply)", "PCD (*.pcd)"]; }
        }
    }

    Component {
        id: settingsDialogComponent
        SaveFrameSettingsDialog {}
    }

    TestCase {
        name: "FileDialogs"
        when: windowShown

        property var window: null

        function init() {
            yarvo.frameView3D.currentFrame = null;
            yarvo.currentFrameView = yarvo.frameView3D;
            studio.fatalErrors = [];
            window = createTemporaryObject(studioComponent, root);
            tryCompare(window, "visible", true);
        }

        function showFrame() {
            var frame = frameComponent.createObject(root);
            yarvo.frameView3D.currentFrame = frame;
            return frame;
        }

        function dialog(name) {
            var found = findChild(window, name);
            verify(found !== null, name);
            return found;
        }

        function acceptAndClose(fileDialog) {
            fileDialog.accepted();
            fileDialog.close();
            tryCompare(fileDialog, "visible", false);
        }

        function test_eachFrameDialogSavesTheFrameShownWhenItOpened_data() {
            return [
                { tag: "save", name: "openSaveFrameDialog", expected: "save Yarvo Data File (*.ydf)" },
                { tag: "export", name: "exportFrameDialog", expected: "save PLY (*.ply)" },
                { tag: "color image", name: "saveColorImageDialog", expected: "color PNG (*.png)" }
            ];
        }

        function test_eachFrameDialogSavesTheFrameShownWhenItOpened(data) {
            var first = showFrame();
            var fileDialog = dialog(data.name);
            fileDialog.selectExisting = false;
            fileDialog.open();
            verify(window.fileDialogOpen);
            verify(!window.allowOpenAndSaveFiles);
            var second = showFrame();
            // Even a view without a frame keeps the open dialog.
            yarvo.currentFrameView = yarvo.frameView2D;
            acceptAndClose(fileDialog);
            compare(first.saves, [data.expected]);
            compare(second.saves, []);
            verify(!window.fileDialogOpen);
            first.destroy();
            second.destroy();
        }

        function test_aFrameGoneBeforeAcceptIsReported_data() {
            return [
                { tag: "save", name: "openSaveFrameDialog" },
                { tag: "export", name: "exportFrameDialog" },
                { tag: "color image", name: "saveColorImageDialog" }
            ];
        }

        function test_aFrameGoneBeforeAcceptIsReported(data) {
            var frame = showFrame();
            var fileDialog = dialog(data.name);
            fileDialog.selectExisting = false;
            fileDialog.open();
            var next = showFrame();
            frame.destroy();
            wait(0);
            acceptAndClose(fileDialog);
            var popup = findChild(window, "errorPopup");
            tryCompare(popup, "opened", true);
            compare(popup.informativeText,
                    "The frame shown when the dialog was opened is no longer available. Nothing was saved.");
            compare(next.saves, []);
            popup.close();
            next.destroy();
        }

        function test_exportReopensWithTheFilterPickedLast() {
            showFrame();
            var fileDialog = dialog("exportFrameDialog");
            fileDialog.open();
            fileDialog.selectNameFilter("PCD (*.pcd)");
            compare(fileDialog.userSelectedNameFilter, "PCD (*.pcd)");
            acceptAndClose(fileDialog);
            compare(yarvo.frameView3D.currentFrame.saves, ["save PCD (*.pcd)"]);
            fileDialog.open();
            compare(fileDialog.selectedNameFilter, "PCD (*.pcd)");
            fileDialog.close();
            yarvo.frameView3D.currentFrame.destroy();
        }

        function test_frameSettingsDialog() {
            var settingsDialog = createTemporaryObject(settingsDialogComponent, root);
            var view = { currentFrame: null };
            var frame = frameComponent.createObject(root);
            view.currentFrame = frame;
            settingsDialog.open(view);
            verify(settingsDialog.visible);
            compare(settingsDialog.dialog.title, "Save Frame Settings");
            view.currentFrame = null;
            acceptAndClose(settingsDialog.dialog);
            compare(frame.saves, ["settings"]);
            verify(!settingsDialog.visible);

            settingsDialog.open(view);
            acceptAndClose(settingsDialog.dialog);
            compare(studio.fatalErrors, ["SaveFrameSettingsDialog: The frameView has no current frame!"]);
            frame.destroy();
        }
    }
}
