import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/frameInfoSidePanel"

// The frame-information panel over mock frames and trees.
Item {
    id: root
    width: 400
    height: 800

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: leafComponent
        TreeModelNode { nodeType: TreeModelNode.Leaf }
    }

    Component {
        id: containerComponent
        TreeModelNode { nodeType: TreeModelNode.Container }
    }

    Component {
        id: frameComponent
        Frame {}
    }

    Component {
        id: cameraComponent
        Camera {}
    }

    Component {
        id: panelComponent
        FrameInfoSidePanel {
            height: 800
            expandedWidth: 230
            panelEnabled: true
        }
    }

    TestCase {
        name: "FrameInfoPanel"
        when: windowShown

        function leaf(label, value, oneLine) {
            return leafComponent.createObject(root, { label: label, value: value, displayOnOneLine: oneLine });
        }

        function group(label, children) {
            return containerComponent.createObject(root, { label: label, childNodes: children });
        }

        function frameWith(settings, fileTree) {
            return frameComponent.createObject(root, {
                settingsInfoModel: settings ? group("Frame Settings", [
                    group("Acquisitions", [group("Acquisition", [leaf("Exposure Time", "10000 \u03bcs", true),
                                                                 leaf("Aperture", "f/5.66", true)])]),
                    group("Sampling", [leaf("Color", "Rgb", true)])]) : null,
                frameInfoModel: group("Frame Info", [leaf("Capture Time", "88 ms", false),
                                                     leaf("Point Cloud Size", "1944 x 1200", false)]),
                fileInfoModel: fileTree ? group("File Info", [
                    leaf("File Name", "a_very_long_file_name_that_cannot_fit_into_the_panel_width.ydf", false),
                    leaf("Camera Model", "Yarvo Beta", false)]) : null
            });
        }

        function panel(enabled) {
            var created = createTemporaryObject(panelComponent, root, { panelEnabled: enabled });
            verify(created);
            return created;
        }

        function texts(item, name) {
            var found = [];
            (function walk(node) {
                if (node.objectName === name && node.visible)
                    found.push(node.text);
                for (var i = 0; i < node.children.length; ++i)
                    walk(node.children[i]);
            })(item);
            return found;
        }

        function init() {
            yarvo.frameView3D.currentFrame = null;
            yarvo.currentFrameView = yarvo.frameView3D;
            yarvo.primaryCamera = null;
        }

        function test_closedPanelReadsOnlyTheFileTree() {
            yarvo.frameView3D.currentFrame = frameWith(true, true);
            var closed = panel(false);
            compare(findChild(closed, "fileInfoSection").visible, false);
            compare(findChild(closed, "frameInfoTree").model.length, 0);
            compare(findChild(closed, "settingsInfoTree").model.length, 0);
            compare(findChild(closed, "fileInfoTree").model.length, 0);
        }

        function test_sectionsShowTheTreesOfTheCurrentFrame() {
            var frame = frameWith(true, true);
            yarvo.frameView3D.currentFrame = frame;
            var open = panel(true);
            verify(findChild(open, "fileInfoSection").visible);
            tryCompare(findChild(open, "frameInfoTree").model, "length", 2);
            compare(texts(findChild(open, "frameInfoSection"), "treeLeafLabel"), ["Capture Time:", "Point Cloud Size:"]);
            compare(texts(findChild(open, "frameInfoSection"), "treeLeafValue"), ["88 ms", "1944 x 1200"]);
            compare(texts(findChild(open, "frameSettingsSection"), "treeLeafValue"), ["10000 \u03bcs", "f/5.66", "Rgb"]);
            compare(findChild(open, "settingsUnavailableLabel").visible, false);

            waitForRendering(open);
            // Settings rows put label and value on one line, information rows the value under the label.
            var settingsValue = findChild(findChild(open, "frameSettingsSection"), "treeLeafValue");
            var settingsLabel = findChild(findChild(open, "frameSettingsSection"), "treeLeafLabel");
            compare(settingsValue.y, settingsLabel.y);
            verify(settingsValue.x > settingsLabel.x);
            var infoValue = findChild(findChild(open, "frameInfoSection"), "treeLeafValue");
            verify(infoValue.y > 0);
            compare(infoValue.x, 0);
            // The value takes the row's width less the label's, or the whole width under the label.
            compare(settingsValue.width, settingsValue.parent.width - settingsLabel.width);
            compare(infoValue.width, infoValue.parent.width);

            // Nesting indents by 8 pixels per level.
            var acquisitionLabel = findChild(findChild(open, "frameSettingsSection"), "treeLeafLabel");
            compare(acquisitionLabel.mapToItem(open, 0, 0).x - findChild(open, "settingsInfoTree").mapToItem(open, 0, 0).x, 16);

            // A long value is elided and shown whole as a tooltip; one that fits has none.
            var fileValues = [];
            (function walk(node) {
                if (node.objectName === "treeLeafValue")
                    fileValues.push(node);
                for (var i = 0; i < node.children.length; ++i)
                    walk(node.children[i]);
            })(findChild(open, "fileInfoSection"));
            compare(fileValues.length, 2);
            tryVerify(function() { return fileValues[0].truncated; }, 1000, "width " + fileValues[0].width);
            compare(fileValues[0].toolTipText, frame.fileInfoModel.childNodes[0].value);
            compare(fileValues[1].toolTipText, "");

            // A new tree after a save is shown; a frame without file information hides the section.
            frame.fileInfoModel = group("File Info", [leaf("File Name", "b.ydf", false)]);
            compare(texts(findChild(open, "fileInfoSection"), "treeLeafValue"), ["b.ydf"]);
            frame.fileInfoModel = null;
            compare(findChild(open, "fileInfoSection").visible, false);
        }

        function test_withoutFrameOrSettingsTheSettingsAreUnavailable() {
            var open = panel(true);
            compare(findChild(open, "fileInfoSection").visible, false);
            verify(findChild(open, "settingsUnavailableLabel").visible);
            compare(findChild(open, "settingsUnavailableLabel").text, "Settings are not available for this frame.");
            compare(findChild(open, "frameInfoTree").model.length, 0);

            yarvo.frameView3D.currentFrame = frameWith(false, false);
            verify(findChild(open, "settingsUnavailableLabel").visible);
            compare(findChild(open, "settingsInfoTree").model.length, 0);
            var section = findChild(open, "frameSettingsSection");
            compare(section.showSettings, false);
            compare(section.canApplySettings, false);
        }

        function test_applySettingsOnlyToAConnectedIdleCamera_data() {
            return [
                { tag: "no camera", camera: false, status: Camera.Connected, capturing: false, settings: true, enabled: false },
                { tag: "connected", camera: true, status: Camera.Connected, capturing: false, settings: true, enabled: true },
                { tag: "capturing", camera: true, status: Camera.Connected, capturing: true, settings: true, enabled: false },
                { tag: "available", camera: true, status: Camera.Available, capturing: false, settings: true, enabled: false },
                { tag: "no settings", camera: true, status: Camera.Connected, capturing: false, settings: false, enabled: false },
            ];
        }

        function test_applySettingsOnlyToAConnectedIdleCamera(data) {
            var camera = data.camera ? cameraComponent.createObject(root, { cameraStatus: data.status,
                                                                           capturing: data.capturing }) : null;
            yarvo.primaryCamera = camera;
            yarvo.frameView3D.currentFrame = frameWith(data.settings, false);
            var open = panel(true);
            var section = findChild(open, "frameSettingsSection");
            compare(section.canApplySettings, data.enabled);
            section.applySettings();
            if (camera)
                compare(camera.operations, data.enabled ? ["setSettingsFromFrame"] : []);
        }

        function test_saveSettingsAsksForTheDialogWithTheView() {
            yarvo.frameView3D.currentFrame = frameWith(true, false);
            var open = panel(true);
            var requests = [];
            open.saveSettingsRequested.connect(function(view) { requests.push(view); });
            findChild(open, "frameSettingsSection").saveSettingsRequested(yarvo.frameView3D);
            compare(requests, [yarvo.frameView3D]);
        }
    }
}
