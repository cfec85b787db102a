import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

// The frame dialogs of the main window, the frame-settings dialog and the capture-settings
// dialog, with mock frames and cameras that record what is saved and loaded.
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
        id: settingsModelComponent
        QtObject {
            property int numAcquisitions: 2
            property int numEnabledAcquisitions: 2
            property var saves: []
            // What the window's footer asks of a 3D model.
            property QtObject globalSettings: QtObject { function childNodeByPath(path) { return null; } }
            function saveSettingsToFile(url) { saves = saves.concat([String(url)]); }
        }
    }

    Component {
        id: cameraComponent
        Camera {
            property var loads: []
            cameraStatus: Camera.Connected
            settings2DModel: settingsModelComponent.createObject(this)
            settings3DModel: settingsModelComponent.createObject(this)
            function loadSettingsFromFile(url) { loads = loads.concat([String(url)]); }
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
            yarvo.primaryCamera = null;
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

        // As a real dialog answers: it hides, then tells that it was accepted, in one go.
        function acceptAndClose(fileDialog) {
            fileDialog.close();
            verify(!fileDialog.visible);
            fileDialog.accepted();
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

        // Also after a view without an exportable frame unloaded the dialog in between.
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
            yarvo.currentFrameView = yarvo.frameView2D;
            tryVerify(function() { return findChild(window, "exportFrameDialog") === null; });
            yarvo.currentFrameView = yarvo.frameView3D;
            fileDialog = dialog("exportFrameDialog");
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

            // Asked for again from another view while it is open, it saves what was asked for last.
            var otherFrame = frameComponent.createObject(root);
            view.currentFrame = frame;
            settingsDialog.open(view);
            settingsDialog.open({ currentFrame: otherFrame });
            acceptAndClose(settingsDialog.dialog);
            compare(frame.saves, ["settings"]);
            compare(otherFrame.saves, ["settings"]);
            frame.destroy();
            otherFrame.destroy();
        }

        // What each camera got: the settings files written from its models and loaded into it.
        function received(camera) {
            return camera.settings3DModel.saves.concat(camera.settings2DModel.saves, camera.loads);
        }

        function test_captureSettingsDialogActsOnTheCameraItWasOpenedFor_data() {
            var other = function(first, second) { yarvo.primaryCamera = second; };
            var otherAndBack = function(first, second) { yarvo.primaryCamera = second; yarvo.primaryCamera = first; };
            var connecting = function(first, second) { first.cameraStatus = Camera.Connecting; };
            var exported = "The capture settings were not exported: the dialog was opened for camera 21ALM0001, "
                    + "which is no longer the connected camera.";
            var imported = "The capture settings were not imported: the dialog was opened for camera 21ALM0001, "
                    + "which is no longer the connected camera.";
            return [
                { tag: "export 3D, camera kept", type: ImportExportCaptureSettingsDialog.Export3D, change: null, error: "" },
                { tag: "export 2D, another camera", type: ImportExportCaptureSettingsDialog.Export2D, change: other, error: exported },
                { tag: "export 3D, another camera and back", type: ImportExportCaptureSettingsDialog.Export3D,
                  change: otherAndBack, error: "" },
                { tag: "export 3D after the notice, another camera while it asked", type: ImportExportCaptureSettingsDialog.Export3D,
                  notice: true, changeWhileAsking: other, error: exported },
                { tag: "import, camera kept", type: ImportExportCaptureSettingsDialog.Import, change: null, error: "" },
                { tag: "import, another camera", type: ImportExportCaptureSettingsDialog.Import, change: other, error: imported },
                { tag: "import, camera no longer connected", type: ImportExportCaptureSettingsDialog.Import,
                  change: connecting, error: imported },
                { tag: "export 3D, no camera any more", type: ImportExportCaptureSettingsDialog.Export3D,
                  change: function() { yarvo.primaryCamera = null; }, error: exported }
            ];
        }

        function test_captureSettingsDialogActsOnTheCameraItWasOpenedFor(data) {
            var first = createTemporaryObject(cameraComponent, root, { serialNumber: "21ALM0001" });
            var second = createTemporaryObject(cameraComponent, root, { serialNumber: "22BTA0002" });
            yarvo.cameras = [first, second];
            yarvo.primaryCamera = first;
            var model = data.type === ImportExportCaptureSettingsDialog.Export2D ? first.settings2DModel : first.settings3DModel;
            if (data.notice) {
                model.numEnabledAcquisitions = 1;
                second.settings3DModel.numEnabledAcquisitions = 2;
            }
            var settingsDialog = dialog("captureSettingsDialog");
            var fileDialog = dialog("captureSettingsFileDialog");
            window.requestCaptureSettingsDialog(data.type);
            if (data.notice) {
                var notice = dialog("disabledAcquisitionsNotice");
                tryCompare(notice, "visible", true);
                verify(!fileDialog.visible);
                data.changeWhileAsking(first, second);
                notice.accepted();
                notice.close();
            }
            tryCompare(fileDialog, "visible", true);
            if (data.change)
                data.change(first, second);
            acceptAndClose(fileDialog);

            var popup = findChild(window, "errorPopup");
            compare(received(second).length, 0, "the other camera got nothing");
            if (data.error === "") {
                compare(received(first).length, 1, "the camera the dialog was opened for");
                verify(!popup.opened);
            } else {
                compare(received(first).length, 0, "the camera the dialog was opened for");
                tryCompare(popup, "opened", true);
                compare(popup.informativeText, data.error);
                popup.close();
            }
        }
    }
}
