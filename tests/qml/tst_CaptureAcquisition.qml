import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/mainSidePanel"
import "qrc:/UI/Style.js" as Style

// One acquisition section against a stand-in acquisition and settings model: switch, menu and summary.
Item {
    id: root
    width: 300
    height: 500

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: leafComponent
        QtObject {
            property real value: 0
            property int decimals: 0
        }
    }

    // The leaves the summary line reads; no child nodes, so the body stays empty.
    Component {
        id: acquisitionComponent
        QtObject {
            property bool enabled: true
            property bool initiallyExpanded: true
            property var childNodes: []
            property var leaves: ({})
            property int resets: 0

            function hasChildNodeByName(name) {
                return leaves[name] !== undefined;
            }
            function childNodeByName(name) {
                return leaves[name];
            }
            function resetToDefault() {
                ++resets;
            }
        }
    }

    Component {
        id: modelComponent
        QtObject {
            property bool supportsMultipleAcquisitions: true
            property bool canRemoveAcquisitions: true
            property var calls: []

            function moveAcquisitionToTop(acquisition) {
                calls = calls.concat(["moveToTop"]);
            }
            function cloneAcquisition(acquisition) {
                calls = calls.concat(["clone"]);
            }
            function removeAcquisition(acquisition) {
                calls = calls.concat(["remove"]);
            }
        }
    }

    Component {
        id: sectionComponent
        CaptureAcquisition {}
    }

    TestCase {
        name: "CaptureAcquisition"
        when: windowShown

        property var section: null
        property var acquisition: null
        property var model: null

        function init() {
            acquisition = createTemporaryObject(acquisitionComponent, root);
            var leaves = {};
            [["exposureTime", 10000, 0], ["aperture", 5.656, 2], ["brightness", 1.8, 2], ["gain", 1, 2]]
                .forEach(function(leaf) {
                    leaves[leaf[0]] = createTemporaryObject(leafComponent, root, { value: leaf[1], decimals: leaf[2] });
                });
            acquisition.leaves = leaves;
            model = createTemporaryObject(modelComponent, root);
            section = createTemporaryObject(sectionComponent, root, {
                settingsModel: model, acquisition: acquisition, settingsIndex: 1, manualMode: true
            });
        }

        function item(name) {
            var found = findChild(section, name);
            verify(found !== null, name);
            return found;
        }

        function menuItem(name) {
            mouseClick(item("sidePanelMoreMenuButton"));
            return item(name);
        }

        function test_headerTextAndSwitch_data() {
            return [
                { tag: "manual, several", multiple: true, manual: true, text: "Acquisition 2", switchShown: true },
                { tag: "assisted, several", multiple: true, manual: false, text: "Acquisition 2", switchShown: false },
                { tag: "manual, one only", multiple: false, manual: true, text: "Acquisition settings", switchShown: false }
            ];
        }

        function test_headerTextAndSwitch(data) {
            model.supportsMultipleAcquisitions = data.multiple;
            section.manualMode = data.manual;
            compare(section.headerText, data.text);
            compare(item("acquisitionSwitch").visible, data.switchShown);
            compare(section.contentOpacity, data.manual ? 1 : Style.sidePanelSectionDisabledOpacity);
        }

        function test_switchOffCollapsesGreysAndSummarizes() {
            var enabledSwitch = item("acquisitionSwitch");
            verify(!section.collapsed);
            mouseClick(enabledSwitch);
            verify(!acquisition.enabled);
            verify(section.collapsed);
            compare(section.contentOpacity, Style.sidePanelSectionDisabledOpacity);
            var summary = item("acquisitionSummary");
            compare(summary.text, "ET: 10000  |  A: 5.66  |  B: 1.80  |  G: 1.00");
            acquisition.leaves.gain.value = 2.5;
            compare(summary.text, "ET: 10000  |  A: 5.66  |  B: 1.80  |  G: 2.50");
            // The switch keeps following the model after a click.
            acquisition.enabled = true;
            verify(enabledSwitch.checked);
            section.capturing = true;
            verify(!enabledSwitch.enabled);
        }

        function test_menuEnabledStates_data() {
            return [
                { tag: "idle, second row", row: 1, capturing: false, singleLive: false, removable: true,
                  moveToTop: true, clone: true, remove: true, reset: true },
                { tag: "first row", row: 0, capturing: false, singleLive: false, removable: true,
                  moveToTop: false, clone: true, remove: true, reset: true },
                { tag: "last acquisition", row: 1, capturing: false, singleLive: false, removable: false,
                  moveToTop: true, clone: true, remove: false, reset: true },
                { tag: "capturing", row: 1, capturing: true, singleLive: false, removable: true,
                  moveToTop: false, clone: false, remove: false, reset: false },
                { tag: "single-acquisition live", row: 1, capturing: true, singleLive: true, removable: true,
                  moveToTop: false, clone: false, remove: false, reset: true }
            ];
        }

        function test_menuEnabledStates(data) {
            section.settingsIndex = data.row;
            section.capturing = data.capturing;
            section.capturingSingleAcquisitionLiveMode = data.singleLive;
            model.canRemoveAcquisitions = data.removable;
            compare(menuItem("moveToTopMenuItem").enabled, data.moveToTop);
            compare(item("cloneMenuItem").enabled, data.clone);
            compare(item("deleteMenuItem").enabled, data.remove);
            compare(item("resetAcquisitionMenuItem").enabled, data.reset);
        }

        function test_menuActions() {
            menuItem("moveToTopMenuItem").triggered();
            item("cloneMenuItem").triggered();
            item("deleteMenuItem").triggered();
            item("resetAcquisitionMenuItem").triggered();
            compare(model.calls, ["moveToTop", "clone", "remove"]);
            compare(acquisition.resets, 1);
        }

        function test_noMenuOutsideManualMode() {
            section.manualMode = false;
            tryVerify(function() { return findChild(section, "sidePanelMoreMenuButton") === null; });
        }
    }
}
