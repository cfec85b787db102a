import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/widgets"
import "qrc:/UI/widgets/settings"
import "qrc:/UI/widgets/settings/SuggestedValues.js" as SuggestedValues

Item {
    id: root
    width: 300
    height: 600

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: cameraComponent
        Camera {}
    }

    Component {
        id: metaComponent
        QtObject {
            property string label: "Label"
            property string description: "Description"
            property int mutabilityWhileCapturing: SettingsMeta.Mutable
        }
    }

    // Value nodes as QML sees them; `writes` counts the changes of `value`.
    Component {
        id: decimalComponent
        QtObject {
            property int settingType: SettingsNode.Decimal
            property QtObject meta
            property real value: 0
            property int decimals: 2
            property int writes: 0
            onValueChanged: ++writes
        }
    }

    Component {
        id: boolComponent
        QtObject {
            property int settingType: SettingsNode.Bool
            property QtObject meta
            property bool value: false
        }
    }

    Component {
        id: rangeComponent
        QtObject {
            property int settingType: SettingsNode.Range
            property QtObject meta
            property real value: 0
            property real min: 0
            property real max: 10000
            property int decimals: 0
            property real stepSize: 1
        }
    }

    Component {
        id: suggestedRangeComponent
        QtObject {
            property int settingType: SettingsNode.Range
            property QtObject meta
            property real value: 0
            property real min: 0
            property real max: 10000
            property int decimals: 0
            property var suggestedValues: []
        }
    }

    Component {
        id: enumerationComponent
        QtObject {
            property int settingType: SettingsNode.Enumeration
            property QtObject meta
            property var validValues: ["Low", "Medium", "High"]
            property int currentIndex: 0
            property int writes: 0
            onCurrentIndexChanged: ++writes
        }
    }

    Component {
        id: pointComponent
        QtObject {
            property int settingType: SettingsNode.PointXYZ
            property QtObject meta
            property QtObject x: QtObject { property real value: 1; property int decimals: 2 }
            property QtObject y: QtObject { property real value: 2; property int decimals: 2 }
            property QtObject z: QtObject { property real value: 3; property int decimals: 2 }
        }
    }

    Component {
        id: pairComponent
        QtObject {
            property int settingType: SettingsNode.DecimalPair
            property QtObject meta
            property QtObject first: QtObject { property real value: -10; property int decimals: 2 }
            property QtObject second: QtObject { property real value: 10; property int decimals: 2 }
        }
    }

    Component {
        id: containerComponent
        QtObject {
            property int settingType: SettingsNode.Container
            property QtObject meta
            property var childNodes: []
        }
    }

    Component {
        id: enablableComponent
        QtObject {
            property int settingType: SettingsNode.EnablableContainer
            property QtObject meta
            property QtObject enabled
            property var childNodes: []
        }
    }

    Component {
        id: treeComponent
        ColumnSettingsTree {
            width: root.width
        }
    }

    Component {
        id: settingComponent
        Setting {}
    }

    TestCase {
        name: "SettingsWidgets"
        when: windowShown

        function init() {
            yarvo.primaryCamera = null;
            yarvo.frameView3D.currentFrame = null;
            CursorState.owner = null;
            studio.fatalErrors = [];
        }

        function node(component, properties, mutability) {
            var meta = createTemporaryObject(metaComponent, root, {
                mutabilityWhileCapturing: mutability === undefined ? SettingsMeta.Mutable : mutability
            });
            var props = properties || {};
            props.meta = meta;
            return createTemporaryObject(component, root, props);
        }

        function tree(nodes, properties) {
            var props = properties || {};
            props.model = nodes;
            var made = createTemporaryObject(treeComponent, root, props);
            waitForRendering(made);
            return made;
        }

        function typeText(field, text) {
            field.forceActiveFocus();
            keySequence("Ctrl+A");
            keyClick(Qt.Key_Backspace);
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function test_mutability_data() {
            return [
                { tag: "idle, mutable only in live", modelCanChange: true, capturing: false, singleLive: false,
                  mutability: SettingsMeta.MutableOnlyInSingleAcquisitionLiveMode, editable: true },
                { tag: "single capture, mutable only in live", modelCanChange: true, capturing: true, singleLive: false,
                  mutability: SettingsMeta.MutableOnlyInSingleAcquisitionLiveMode, editable: false },
                { tag: "single-acquisition live, mutable only in live", modelCanChange: true, capturing: true, singleLive: true,
                  mutability: SettingsMeta.MutableOnlyInSingleAcquisitionLiveMode, editable: true },
                { tag: "capturing, mutable", modelCanChange: true, capturing: true, singleLive: false,
                  mutability: SettingsMeta.Mutable, editable: true },
                { tag: "capturing, immutable", modelCanChange: true, capturing: true, singleLive: true,
                  mutability: SettingsMeta.Immutable, editable: false },
                { tag: "idle, immutable", modelCanChange: true, capturing: false, singleLive: false,
                  mutability: SettingsMeta.Immutable, editable: true },
                { tag: "model locked, mutable", modelCanChange: false, capturing: false, singleLive: false,
                  mutability: SettingsMeta.Mutable, editable: false },
            ];
        }

        function test_mutability(data) {
            yarvo.primaryCamera = createTemporaryObject(cameraComponent, root, {
                capturing: data.capturing, singleAcquisitionLiveModeOn: data.singleLive });
            var decimal = node(decimalComponent, {}, data.mutability);
            var made = tree([decimal], { settingsModelCanBeChanged: data.modelCanChange });
            compare(findChild(made, "textField").enabled, data.editable);
        }

        function test_noCameraMeansEditable() {
            var setting = createTemporaryObject(settingComponent, root, {
                model: node(decimalComponent, {}, SettingsMeta.Immutable) });
            verify(setting.settingCanBeChanged);
            setting.settingsModelCanBeChanged = false;
            verify(!setting.settingCanBeChanged);
        }

        function test_lockedModelDisablesNestedEditors() {
            var decimal = node(decimalComponent);
            var group = node(containerComponent, { childNodes: [decimal] });
            var made = tree([group], { settingsModelCanBeChanged: false });
            verify(!findChild(made, "textField").enabled);
        }

        function test_nearestSuggestedIndex_data() {
            return [
                { tag: "between, nearer the second", values: [1000, 2000, 5000], value: 2600, index: 1 },
                { tag: "equally near: the first", values: [1000, 2000, 5000], value: 1500, index: 0 },
                { tag: "above all", values: [1000, 2000, 5000], value: 9000, index: 2 },
                { tag: "below all", values: [1000, 2000, 5000], value: -5, index: 0 },
                { tag: "empty list", values: [], value: 3, index: 0 },
            ];
        }

        function test_nearestSuggestedIndex(data) {
            compare(SuggestedValues.nearestIndex(data.values, data.value), data.index);
        }

        function test_widgetOfEachKind_data() {
            return [
                { tag: "decimal", component: decimalComponent, child: "textField", label: true },
                { tag: "bool", component: boolComponent, child: "switch", label: true },
                { tag: "range", component: rangeComponent, child: "slider", label: false },
                { tag: "enumeration", component: enumerationComponent, child: "comboBox", label: true },
                { tag: "point", component: pointComponent, child: "xField", label: false },
                { tag: "pair", component: pairComponent, child: "secondField", label: false },
                { tag: "container", component: containerComponent, child: "containerHeader", label: true },
                { tag: "enablable container", component: enablableComponent, child: "enabledSwitch", label: true },
            ];
        }

        function test_widgetOfEachKind(data) {
            var properties = {};
            if (data.component === enablableComponent)
                properties.enabled = node(boolComponent);
            var made = tree([node(data.component, properties)]);
            verify(findChild(made, data.child) !== null, data.child);
            verify(made.height > 0);
            compare(studio.fatalErrors, []);
        }

        function test_unknownKindIsFatal() {
            tree([node(decimalComponent, { settingType: 42 })]);
            compare(studio.fatalErrors, ["Could not find a qml source file for the setting type 42."]);
        }

        function test_decimalFieldWritesOnlyFiniteNumbers() {
            var decimal = node(decimalComponent, { value: 12.5 });
            var field = findChild(tree([decimal]), "textField");
            compare(field.text, "12.50");
            var writesBefore = decimal.writes;

            typeText(field, "-");
            compare(decimal.writes, writesBefore);
            compare(decimal.value, 12.5);
            keyClick("7");
            compare(decimal.value, -7);
            keyClick(Qt.Key_Period);
            keyClick("2");
            compare(decimal.value, -7.2);
            keyClick("e");
            compare(decimal.value, -7.2);
            var writes = decimal.writes;

            // Text that stands for no finite number is refused as it is typed: "nan", "inf", and
            // numbers too large for a double.
            typeText(field, "nan");
            compare(field.text, "");
            typeText(field, "-inf1");
            compare(field.text, "-1");
            compare(decimal.value, -1);
            typeText(field, "9e999");
            compare(field.text, "9e99");
            compare(decimal.value, 9e99);
            typeText(field, "123456789012345678901");
            compare(field.text, "12345678901234567890");
            typeText(field, "-1");
            writes = decimal.writes;

            // Leaving the field with text that is no number yet shows the stored value again.
            typeText(field, "-.");
            compare(decimal.writes, writes);
            field.focus = false;
            compare(field.text, "-1.00");
        }

        function test_decimalFieldFollowsNodeOnlyWhileNotFocused() {
            var decimal = node(decimalComponent, { value: 1 });
            var field = findChild(tree([decimal]), "textField");
            decimal.value = 2;
            compare(field.text, "2.00");
            typeText(field, "3");
            decimal.value = 4;
            compare(field.text, "3");
            field.focus = false;
            compare(field.text, "4.00");
        }

        function test_enumerationWritesOnlyOnActivation() {
            var enumeration = node(enumerationComponent, { currentIndex: 1 });
            var comboBox = findChild(tree([enumeration]), "comboBox");
            compare(comboBox.currentIndex, 1);
            compare(comboBox.displayText, "Medium");
            var writesBefore = enumeration.writes;

            comboBox.currentIndex = 2;
            compare(enumeration.currentIndex, 1);

            comboBox.activated(0);
            compare(enumeration.currentIndex, 0);
            compare(comboBox.currentIndex, 0);

            // After an activation the box still follows the node.
            enumeration.currentIndex = 2;
            compare(comboBox.currentIndex, 2);
            compare(enumeration.writes, writesBefore + 2);
        }

        function test_boolSwitchWritesValue() {
            var flag = node(boolComponent);
            var control = findChild(tree([flag]), "switch");
            mouseClick(control);
            verify(flag.value);
            flag.value = false;
            verify(!control.checked);
        }

        function test_suggestedValuesSlider() {
            var range = node(suggestedRangeComponent, { suggestedValues: [1000, 2000, 5000], value: 2600 });
            var slider = findChild(tree([range]), "slider");
            compare(slider.from, 0);
            compare(slider.to, 2);
            compare(slider.value, 1);

            slider.forceActiveFocus();
            slider.value = 1.8;
            slider.moved();
            tryCompare(range, "value", 5000);
            compare(slider.value, 2);
        }

        function test_rangeSliderWithoutSuggestedValues() {
            var range = node(rangeComponent, { value: 2500 });
            var slider = findChild(tree([range]), "slider");
            compare(slider.to, 10000);
            compare(slider.value, 2500);
            slider.forceActiveFocus();
            slider.value = 4000;
            slider.moved();
            tryCompare(range, "value", 4000);
            range.value = 100;
            compare(slider.value, 100);
        }

        function test_enablableContainerHidesChildren() {
            var flag = node(boolComponent, { value: true });
            var group = node(enablableComponent, { enabled: flag, childNodes: [node(decimalComponent)] });
            var made = tree([group]);
            var panel = findChild(made, "childPanel");
            verify(panel.visible);
            verify(panel.height > 6);

            flag.value = false;
            tryCompare(panel, "height", 0);
            verify(!panel.visible);
            flag.value = true;
            tryVerify(function() { return panel.height > 6; });
        }

        function test_enablableContainerWithoutChildrenShowsNoPanel() {
            var group = node(enablableComponent, { enabled: node(boolComponent, { value: true }) });
            compare(findChild(tree([group]), "childPanel").height, 0);
        }

        function test_containerCollapses() {
            var group = node(containerComponent, { childNodes: [node(decimalComponent)] });
            var made = tree([group]);
            var field = findChild(made, "textField");
            verify(field.visible);
            mouseClick(findChild(made, "containerHeader"));
            verify(!field.visible);
        }

        function test_labelCutShortShowsInFullAtTheTopOfItsTooltip_data() {
            return [{ tag: "point", component: pointComponent }, { tag: "pair", component: pairComponent }];
        }

        function test_labelCutShortShowsInFullAtTheTopOfItsTooltip(data) {
            var setting = node(data.component);
            // The row's own label, in the leaf's editor.
            var label = findChild(findChild(tree([setting]), "editor").item, "settingLabel");
            verify(!label.truncated);
            compare(label.toolTipText, "Description");

            setting.meta.label = "A label far longer than its part of the row";
            verify(label.truncated);
            compare(label.toolTipText, "A label far longer than its part of the row\n\nDescription");
            setting.meta.description = "";
            compare(label.toolTipText, "A label far longer than its part of the row");
        }

        function test_pointPicker() {
            var point = node(pointComponent, {}, SettingsMeta.Immutable);
            yarvo.primaryCamera = createTemporaryObject(cameraComponent, root, { capturing: true });
            var made = tree([point]);
            var picker = findChild(made, "picker");
            verify(!picker.visible);
            verify(!findChild(made, "xField").enabled);

            // Fields disabled while capturing an immutable setting; the picker still works.
            yarvo.frameView3D.currentFrame = createTemporaryObject(metaComponent, root);
            verify(picker.visible);
            mouseClick(picker);
            compare(CursorState.owner, picker);

            CursorState.owner.selectPoint(Qt.vector3d(NaN, 1, 2));
            compare(CursorState.owner, picker);
            compare(point.x.value, 1);

            CursorState.owner.selectPoint(Qt.vector3d(10, 20, 30));
            compare(CursorState.owner, null);
            compare([point.x.value, point.y.value, point.z.value], [10, 20, 30]);
            compare(findChild(made, "zField").text, "30.0");

            // Hiding the picker while it owns the cursor state gives it up.
            mouseClick(picker);
            compare(CursorState.owner, picker);
            yarvo.frameView3D.currentFrame = null;
            compare(CursorState.owner, null);
        }
    }
}
