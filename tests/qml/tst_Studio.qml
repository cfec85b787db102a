import QtQuick 2.11
import QtQuick.Window 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

// The main window against mock "studio" and "yarvo" objects, found through this document's scope.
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
        id: cameraComponent
        Camera {}
    }

    Component {
        id: frameComponent
        Frame {}
    }

    TestCase {
        name: "Studio"
        when: windowShown

        property var window: null

        function init() {
            yarvo.cameras = [];
            yarvo.primaryCamera = null;
            yarvo.frameView3D.currentFrame = null;
            yarvo.frameView2D.currentFrame = null;
            yarvo.currentFrameView = yarvo.frameView3D;
            yarvo.openedFiles = [];
            studio.softwareUpdate.status = SoftwareUpdate.Unknown;
            window = createTemporaryObject(studioComponent, root);
            verify(window !== null);
            tryCompare(window, "visible", true);
        }

        function menuItem(name) {
            var item = findChild(window.menuBar, name);
            verify(item !== null, name);
            return item;
        }

        function addCamera(properties) {
            var camera = createTemporaryObject(cameraComponent, root, properties);
            yarvo.cameras = yarvo.cameras.concat([camera]);
            yarvo.primaryCamera = camera;
            return camera;
        }

        function showFrame(properties) {
            var frame = createTemporaryObject(frameComponent, root, properties);
            yarvo.frameView3D.currentFrame = frame;
            return frame;
        }

        function checkEnabled(expected) {
            for (var name in expected)
                compare(menuItem(name).enabled, expected[name], name);
        }

        function test_menuStatesWithoutCameraAndFrame() {
            checkEnabled({
                menuOpen: true, menuSave: false, menuExport: false, menuSaveColorImage: false,
                menuImportCaptureSettings: false, menuExport2DCaptureSettings: false,
                menuExport3DCaptureSettings: false, menuExit: true, menuHistogram: false,
                menuInformation: false, menuReset3DViewWhenOpeningFiles: true, menuResetView: false,
                menuResetUiLayout: true, menuFullScreen: true, menuInfieldCorrection: false,
                menuViewHelpOnline: true, menuAbout: true
            });
            var helpMenu = window.menuBar.menuAt(3);
            helpMenu.open();
            tryCompare(helpMenu, "opened", true);
            verify(!menuItem("menuSoftwareUpdateAvailable").visible);
            compare(menuItem("menuSoftwareUpdateAvailable").height, 0);
            helpMenu.close();
            compare(window.title, "Yarvo Studio");
        }

        function test_menuStatesWithConnectedCameraAndFrame() {
            var camera = addCamera({ cameraStatus: Camera.Connected, serialNumber: "A1", modelName: "Yarvo Alpha M" });
            showFrame({ fileName: "scene.ydf" });
            checkEnabled({
                menuOpen: true, menuSave: true, menuExport: true, menuSaveColorImage: true,
                menuImportCaptureSettings: true, menuExport2DCaptureSettings: true,
                menuExport3DCaptureSettings: true, menuHistogram: true, menuInformation: true,
                menuResetView: true, menuInfieldCorrection: true
            });
            compare(window.title, "scene.ydf - Yarvo Studio");

            // While capturing, nothing is opened or saved and infield correction cannot start.
            camera.capturing = true;
            checkEnabled({
                menuOpen: false, menuSave: false, menuExport: false, menuSaveColorImage: false,
                menuImportCaptureSettings: false, menuExport2DCaptureSettings: false,
                menuExport3DCaptureSettings: false, menuInfieldCorrection: false, menuHistogram: true
            });
            verify(!findChild(window, "fileDropArea").enabled);
        }

        function test_viewMenuTogglesHistogramAndInformation() {
            showFrame({});
            var mainView = findChild(window, "mainView");
            menuItem("menuHistogram").triggerClick();
            verify(mainView.histogramEnabled);
            verify(findChild(window, "histogramPanel").visible);
            menuItem("menuInformation").triggerClick();
            verify(mainView.frameInfoSidePanelEnabled);
            menuItem("menuResetUiLayout").triggerClick();
            verify(!mainView.histogramEnabled);
            // Shortcuts act only while their item is enabled.
            keyClick(Qt.Key_H);
            verify(mainView.histogramEnabled);
            yarvo.frameView3D.currentFrame = null;
            keyClick(Qt.Key_H);
            verify(mainView.histogramEnabled);
            verify(!findChild(window, "histogramPanel").visible);
        }

        function test_errorPopupShowsLatestError() {
            var popup = findChild(window, "errorPopup");
            yarvo.error("Camera connect failed");
            tryCompare(popup, "opened", true);
            compare(findChild(popup.contentItem, "errorPopupText").text, "Camera connect failed");
            yarvo.error("A later error");
            compare(findChild(popup.contentItem, "errorPopupText").text, "A later error");
            popup.close();
        }

        function test_dropOfTwoFilesIsRefused() {
            var popup = findChild(window, "errorPopup");
            window.openDroppedUrls({ hasUrls: true, urls: ["file:///tmp/a.ydf", "file:///tmp/b.ydf"] });
            tryCompare(popup, "opened", true);
            compare(popup.informativeText, "You can only open one file at once.");
            compare(yarvo.openedFiles.length, 0);
            popup.close();
            window.openDroppedUrls({ hasUrls: true, urls: ["file:///tmp/a.ydf"] });
            compare(yarvo.openedFiles, ["file:///tmp/a.ydf"]);
        }

        function test_quitDuringFirmwareUpdateAsks() {
            addCamera({ cameraStatus: Camera.FirmwareUpdateInProgress });
            var dialog = findChild(window, "quitDialog");
            verify(!window.quit());
            verify(dialog.visible);
            compare(dialog.text, "A firmware update is in progress. Please wait until the update is completed."
                    + " Do you really want to quit Yarvo Studio?");
            dialog.reject();
            tryCompare(dialog, "visible", false);
            verify(window.visible);
        }

        function test_altShowsMnemonics() {
            var container = findChild(window, "container");
            compare(window.menuBar.menuAt(0).title, "File");
            container.altPressed = true;
            compare(window.menuBar.menuAt(0).title, "<u>&F</u>ile");
            compare(window.menuBar.menuAt(3).title, "<u>&H</u>elp");
            container.altPressed = false;
            compare(window.menuBar.menuAt(1).title, "View");
        }

        // A menu opened while Alt is held takes the key releases; the titles lose their
        // underlines all the same, and keep them off once the menu has closed.
        function test_mnemonicsEndWhenAMenuOpens_data() {
            return [{ tag: "Alt+F" }, { tag: "click on a title while Alt is held", click: true }];
        }

        function test_mnemonicsEndWhenAMenuOpens(data) {
            var fileMenu = window.menuBar.menuAt(0);
            window.requestActivate();
            tryCompare(window, "active", true);
            // The window reads active a moment before its content has the keyboard focus.
            var container = findChild(window, "container");
            tryVerify(function() { return container.activeFocus; }, 5000, "the content has the keyboard focus");
            keyPress(Qt.Key_Alt, Qt.AltModifier);
            compare(fileMenu.title, "<u>&F</u>ile");
            if (data.click) {
                var title = window.menuBar.itemAt(0);
                mouseClick(title, title.width / 2, title.height / 2);
            } else {
                keyPress(Qt.Key_F, Qt.AltModifier);
            }
            tryCompare(fileMenu, "opened", true);
            if (!data.click)
                keyRelease(Qt.Key_F, Qt.AltModifier);
            keyRelease(Qt.Key_Alt);
            compare(fileMenu.title, "File");
            waitForRendering(window.contentItem);
            grabImage(window.contentItem.parent).save(screenshotDir + "/studio-menu-after-alt-"
                                                      + (data.click ? "click" : "f") + ".png");
            keyClick(Qt.Key_Escape);
            tryCompare(fileMenu, "opened", false);
            for (var i = 0; i < 4; ++i)
                verify(window.menuBar.menuAt(i).title.indexOf("<u>") === -1, window.menuBar.menuAt(i).title);
            // Alt held down again underlines as before.
            keyPress(Qt.Key_Alt, Qt.AltModifier);
            compare(fileMenu.title, "<u>&F</u>ile");
            keyRelease(Qt.Key_Alt);
            compare(fileMenu.title, "File");
        }

        function test_updateNoticeAndMenuItem() {
            var notice = findChild(window, "updateNotification");
            verify(!notice.visible);
            studio.softwareUpdate.status = SoftwareUpdate.UpdateAvailable;
            verify(notice.visible);
            var helpMenu = window.menuBar.menuAt(3);
            helpMenu.open();
            tryCompare(helpMenu, "opened", true);
            verify(menuItem("menuSoftwareUpdateAvailable").visible);
            helpMenu.close();
            var dismissArea = findChild(notice, "notificationDismissArea");
            mouseClick(dismissArea);
            verify(!notice.visible);
            verify(window.updateAvailable);
        }

        function test_unreleasedBuildBanner() {
            verify(!findChild(window, "unreleasedBuildBanner").visible);
            studio.officialRelease = false;
            var unofficial = createTemporaryObject(studioComponent, root);
            var banner = findChild(unofficial, "unreleasedBuildBanner");
            verify(banner.visible);
            compare(banner.children[0].text, "Non-Production Build: 2.11.0+95829246-1");
            studio.officialRelease = true;
        }

        function test_infieldModeFollowsPrimaryCamera() {
            var camera = addCamera({ cameraStatus: Camera.Connected });
            var mainView = findChild(window, "mainView");
            menuItem("menuInfieldCorrection").triggerClick();
            compare(mainView.sidePanelMode, MainView.Infield);
            compare(menuItem("menuInfieldCorrection").text, "Exit Infield Correction");
            verify(findChild(window, "infieldSidePanel").visible);
            yarvo.primaryCamera = null;
            compare(mainView.sidePanelMode, MainView.Main);
            compare(camera.infieldCalibrationModel.resetWizardCalls, 1);
        }

        function test_fullScreenToggles() {
            tryCompare(window, "visibility", Window.Maximized);
            window.toggleFullScreen();
            tryCompare(window, "visibility", Window.FullScreen);
            compare(menuItem("menuFullScreen").text, "Exit Full Screen Mode");
            window.toggleFullScreen();
            tryCompare(window, "visibility", Window.Maximized);
        }

        function test_screenshots() {
            addCamera({ cameraStatus: Camera.Connected, serialNumber: "20A11F3C", modelName: "Yarvo Alpha M",
                        networkIpv4Address: "172.28.60.5" });
            studio.softwareUpdate.status = SoftwareUpdate.UpdateAvailable;
            studio.softwareUpdate.newestVersion = "2.12.0+1a2b3c4d-1";
            wait(300);
            grabImage(window.contentItem.parent).save(screenshotDir + "/studio-window-mock.png");
            var about = findChild(window, "aboutPopup");
            about.open();
            tryCompare(about, "opened", true);
            wait(300);
            grabImage(window.contentItem.parent).save(screenshotDir + "/about-popup-mock.png");
            about.close();
        }
    }
}
