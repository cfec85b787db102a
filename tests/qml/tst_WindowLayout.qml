import QtQuick 2.11
import QtQuick.Window 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"
import "qrc:/UI/Style.js" as Style

// The main window at its smallest size and at a large one, against mock "studio" and "yarvo"
// objects, with the mouse as a user has it: the 3D view's tab strip, its handle and menu bar, the
// brightness notice, and the information popups. Screenshots go to the build folder.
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
            type: Frame.Type3D
            width: 1944
            height: 1200
            hasValidPoints: true
        }
    }

    Component {
        id: cameraComponent
        // The notice reads only these; the side panel's capture section stays closed without a connection.
        Camera {
            settingsModel: SettingsModel {}
        }
    }

    TestCase {
        name: "WindowLayout"
        when: windowShown

        readonly property var tabKeys: ["pointCloud", "color", "depth", "snr", "normal"]
        readonly property var sizes: [
            { tag: "smallest", width: 800, height: 450, information: false },
            { tag: "smallest with the information panel", width: 800, height: 450, information: true },
            { tag: "large", width: 1600, height: 1000, information: true }
        ]
        property var window: null

        function init() {
            yarvo.primaryCamera = null;
            yarvo.frameView3D.roiProvided = true;
            yarvo.frameView3D.currentFrame = createTemporaryObject(frameComponent, root);
            window = createTemporaryObject(studioComponent, root);
            verify(window !== null);
            tryCompare(window, "visible", true);
        }

        function cleanup() {
            yarvo.frameView3D.currentFrame = null;
        }

        function resize(size) {
            window.visibility = Window.Windowed;
            window.width = size.width;
            window.height = size.height;
            tryCompare(window.contentItem, "width", size.width);
            tryCompare(window.contentItem, "height", size.height - window.menuBar.height);
            findChild(window, "mainView").frameInfoSidePanelEnabled = size.information;
            waitForRendering(window.contentItem);
        }

        // In the object tree or, for repeated items, the visual tree.
        function item(name) {
            var found = findChild(window, name) || (function walk(node) {
                for (var i = 0; i < node.children.length; ++i) {
                    var child = node.children[i];
                    if (child.objectName === name)
                        return child;
                    var inChild = walk(child);
                    if (inChild)
                        return inChild;
                }
                return null;
            })(window.contentItem);
            verify(found !== null, name);
            return found;
        }

        function sceneRect(item) {
            var topLeft = item.mapToItem(null, 0, 0);
            return Qt.rect(topLeft.x, topLeft.y, item.width, item.height);
        }

        function verifyInside(inner, outer, margin, what) {
            verify(inner.x >= outer.x + margin && inner.y >= outer.y + margin
                   && inner.x + inner.width <= outer.x + outer.width - margin
                   && inner.y + inner.height <= outer.y + outer.height - margin,
                   what + " " + JSON.stringify(inner) + " lies inside " + JSON.stringify(outer) + " less " + margin);
        }

        function screenshot(name) {
            waitForRendering(window.contentItem);
            grabImage(window.contentItem.parent).save(screenshotDir + "/layout-" + name.replace(/ /g, "-") + ".png");
        }

        // Clicks at the item's centre, in the window, as a user does.
        function click(item) {
            var centre = item.mapToItem(window.contentItem, item.width / 2, item.height / 2);
            mouseClick(window.contentItem, centre.x, centre.y);
        }

        function test_everyViewTabIsInsideTheViewAndTakesClicks_data() {
            return sizes;
        }

        // Each tab is shown inside the view and selects its state when clicked.
        function clickEveryTab() {
            var view = sceneRect(item("frame3DView"));
            var selector = item("frameViewModeSelector");
            // The last tab first, so each click changes the state.
            for (var i = tabKeys.length - 1; i >= 0; --i) {
                var tab = item("tab_" + tabKeys[i]);
                verify(tab.visible && tab.width >= 20 && tab.height >= 20,
                       tabKeys[i] + " " + JSON.stringify(sceneRect(tab)));
                verifyInside(sceneRect(tab), view, 0, tabKeys[i]);
                click(tab);
                compare(selector.state, tabKeys[i]);
            }
        }

        function test_everyViewTabIsInsideTheViewAndTakesClicks(data) {
            resize(data);
            clickEveryTab();
            if (data.tag === "large")
                compare(item("tab_color").height, item("frameViewModeSelector").minimumPreviewHeight);
            screenshot("tabs " + data.tag);
        }

        // A frame without pixels or of an extreme shape still gets tabs that can be clicked.
        function test_everyViewTabTakesClicksWhateverTheFrameShape_data() {
            return [{ tag: "0 x 0", width: 0, height: 0 }, { tag: "0 x 5", width: 0, height: 5 },
                    { tag: "5 x 0", width: 5, height: 0 }, { tag: "1944 x 1", width: 1944, height: 1 },
                    { tag: "1 x 1944", width: 1, height: 1944 }];
        }

        function test_everyViewTabTakesClicksWhateverTheFrameShape(data) {
            var frame = yarvo.frameView3D.currentFrame;
            frame.width = data.width;
            frame.height = data.height;
            resize(sizes[0]);
            clickEveryTab();
            screenshot("tabs frame " + data.tag.replace(/ /g, ""));
        }

        function test_menuBarButtonsAreInsideTheView_data() {
            return sizes;
        }

        function test_menuBarButtonsAreInsideTheView(data) {
            resize(data);
            var pointCloud = item("pointCloudRenderer");
            pointCloud.colorMode = PointCloudRenderer.DepthJet; // shows the depth-range button too
            var view = sceneRect(item("frame3DView"));
            var names = ["viewMenu", "meshMenu", "colorMenu", "pointSizeMenu", "zRangeButton", "showRoiCheckbox"];
            for (var i = 0; i < names.length; ++i) {
                var button = item(names[i]);
                verify(button.visible, names[i]);
                verifyInside(sceneRect(button), view, 0, names[i]);
                verifyInside(sceneRect(button), sceneRect(item("frame3DMenuBar")), 0, names[i]);
            }
            screenshot("menu bar " + data.tag);
            var showRoi = yarvo.frameView3D.showRoi;
            click(item("showRoiCheckbox"));
            compare(yarvo.frameView3D.showRoi, !showRoi);
            yarvo.frameView3D.showRoi = showRoi;
            pointCloud.colorMode = PointCloudRenderer.Colors;

            // An image's colour bar starts below the bar, however many rows it has.
            item("frameViewModeSelector").state = "snr";
            var menuBar = sceneRect(item("frame3DMenuBar"));
            var colorBar = item("snrColorBar");
            verify(colorBar.visible);
            compare(sceneRect(colorBar).y, menuBar.y + menuBar.height);
            item("frameViewModeSelector").state = "pointCloud";
        }

        // Grabbed anywhere within the grab margin, the strip's top edge follows the pointer.
        function test_handleDragChangesTheHeightByThePointersMove_data() {
            return [{ tag: "on the line", offset: 0 }, { tag: "9 above", offset: -9 }, { tag: "4 above", offset: -4 },
                    { tag: "4 below", offset: 4 }, { tag: "9 below", offset: 9 }];
        }

        function test_handleDragChangesTheHeightByThePointersMove(data) {
            resize({ width: 1900, height: 1000, information: false });
            var selector = item("frameViewModeSelector");
            selector.previewHeight = 150;
            var handle = item("modeSelectorHandle");
            var tab = item("tab_color");
            var grab = handle.mapToItem(window.contentItem, handle.width / 2, handle.height / 2);
            var x = Math.round(grab.x);
            var y = Math.round(grab.y) + data.offset;
            var buttons = Qt.LeftButton;
            mousePress(window.contentItem, x, y);
            mouseMove(window.contentItem, x, y - 1, -1, buttons);
            compare(selector.previewHeight, 151);
            compare(tab.height, 151);
            mouseMove(window.contentItem, x, y + 1, -1, buttons);
            compare(selector.previewHeight, 149);
            mouseMove(window.contentItem, x, y - 30, -1, buttons);
            compare(selector.previewHeight, 180);
            mouseRelease(window.contentItem, x, y - 30);
            compare(sceneRect(tab).y, sceneRect(item("frame3DView")).y + item("frame3DView").height - 10 - 180);
            screenshot("dragged strip " + data.tag);
        }

        function test_brightnessNoticeAtTheTopRight_data() {
            return sizes;
        }

        function test_brightnessNoticeAtTheTopRight(data) {
            var camera = createTemporaryObject(cameraComponent, root, { liveModeOn: true });
            camera.settingsModel.brightnessBoostMode = true;
            yarvo.primaryCamera = camera;
            resize(data);
            var notice = item("brightnessNotice");
            verify(notice.visible);
            var view = sceneRect(item("frame3DView"));
            var rect = sceneRect(notice);
            compare(rect.y, view.y + 8);
            compare(rect.x + rect.width, view.x + view.width - 8);
            verify(rect.x >= view.x + 8, "the notice fits the view");
            compare(rect.height, 90);
            // Drawn there, over the menu bar.
            var image = grabImage(window.contentItem.parent);
            verify(Qt.colorEqual(image.pixel(rect.x + 3, rect.y + 3), Style.notificationBackgroundColor));
            screenshot("brightness notice " + data.tag);
            mouseClick(findChild(notice, "notificationDismissArea"));
            verify(!notice.visible);
        }

        function longError() {
            var text = "At least 1 acquisition must be provided in settings { settings: ";
            for (var i = 0; i < 120; ++i)
                text += "{ Acquisition: { Aperture: 5.66, Brightness: 1.8, ExposureTime: 10000, Gain: 1 } } ";
            return text + "}";
        }

        function verifyShownWithOk(popup, what) {
            tryCompare(popup, "opened", true);
            waitForRendering(window.contentItem); // positioners lay out before a frame is drawn
            var windowRect = Qt.rect(0, 0, window.width, window.height);
            var popupRect = sceneRect(popup.contentItem);
            verifyInside(popupRect, windowRect, 16, what);
            var ok = findChild(popup.contentItem, "informationPopupOkButton");
            verify(ok !== null && ok.visible, what);
            verifyInside(sceneRect(ok), popupRect, 0, what + " OK");
        }

        function closeWithOk(popup) {
            click(findChild(popup.contentItem, "informationPopupOkButton"));
            tryCompare(popup, "visible", false);
        }

        function test_errorPopupFitsTheWindowAndEachMessage_data() {
            return sizes;
        }

        function test_errorPopupFitsTheWindowAndEachMessage(data) {
            resize(data);
            var popup = item("errorPopup");
            window.showError("Camera connect failed");
            verifyShownWithOk(popup, "short error");
            var shortHeight = popup.height;
            compare(popup.width, 500);
            var contentArea = findChild(popup.contentItem, "informationPopupContentArea");
            verify(!contentArea.scrolls, contentArea.contentHeight + " in " + contentArea.height);

            window.showError(longError());
            // A long text is laid out in steps, over several turns of the event loop.
            tryVerify(function() { return contentArea.scrolls; }, 5000, "long error laid out");
            verifyShownWithOk(popup, "long error");
            screenshot("long error " + data.tag);
            // The wheel brings the end of the text into view.
            for (var notch = 0; notch < 200 && !contentArea.atYEnd; ++notch) {
                mouseWheel(contentArea, contentArea.width / 2, contentArea.height / 2, 0, -120);
                wait(20);
            }
            verify(contentArea.atYEnd);
            screenshot("long error scrolled " + data.tag);

            // A short message while it is open takes its own size again.
            window.showError("A later error");
            tryCompare(popup, "height", shortHeight);
            verifyShownWithOk(popup, "later error");
            screenshot("short error " + data.tag);
            closeWithOk(popup);
        }

        function test_aboutPopupsFitTheWindow_data() {
            return sizes;
        }

        function test_aboutPopupsFitTheWindow(data) {
            resize(data);
            var about = item("aboutPopup");
            about.open();
            verifyShownWithOk(about, "about");
            screenshot("about " + data.tag);
            var popups = ["legalNotice", "systemInfo"];
            for (var i = 0; i < popups.length; ++i) {
                var popup = findChild(about, popups[i]);
                popup.open();
                verifyShownWithOk(popup, popups[i]);
                screenshot(popups[i] + " " + data.tag);
                closeWithOk(popup);
            }
            closeWithOk(about);
        }
    }
}
