import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import com.yarvo 1.0
import "../theme"
import "../widgets"
import "../widgets/layout"
import "/UI/Style.js" as Style

// One acquisition of the capture: its switch, its menu, a summary line while collapsed and its settings.
SidePanelSection {
    id: root

    property QtObject settingsModel: null
    property QtObject acquisition: null
    property int settingsIndex: 0
    property bool manualMode: false
    property bool capturing: false
    property bool capturingSingleAcquisitionLiveMode: false
    readonly property bool supportsMultipleAcquisitions: settingsModel !== null && settingsModel.supportsMultipleAcquisitions
    readonly property bool settingsModelCanBeChanged: acquisition !== null && acquisition.enabled && manualMode

    // The child's value with the node's own decimals, or "" where the acquisition lacks the child.
    function childValueText(name, formatted) {
        if (acquisition === null || !acquisition.hasChildNodeByName(name))
            return "";
        var node = acquisition.childNodeByName(name);
        return formatted ? Number(node.value).toFixed(node.decimals) : String(node.value);
    }

    headerText: supportsMultipleAcquisitions ? "Acquisition " + (settingsIndex + 1) : "Acquisition settings"
    collapsed: acquisition === null || !acquisition.initiallyExpanded
    contentOpacity: settingsModelCanBeChanged ? 1 : Style.sidePanelSectionDisabledOpacity

    headerWidget: Switch {
        id: enabledSwitch
        objectName: "acquisitionSwitch"
        visible: root.manualMode && root.supportsMultipleAcquisitions
        enabled: !root.capturing
        checked: root.acquisition !== null && root.acquisition.enabled
        onClicked: {
            var turnedOn = checked;
            // A click replaces the binding; restore it so the switch keeps following the model.
            checked = Qt.binding(function() { return root.acquisition !== null && root.acquisition.enabled; });
            root.acquisition.enabled = turnedOn;
            if (!turnedOn)
                root.collapse();
        }
    }

    headerMenu: root.manualMode ? acquisitionMenu : null

    Component {
        id: acquisitionMenu
        SidePanelMoreMenu {
            PanelMenuMenuItem {
                objectName: "moveToTopMenuItem"
                text: "Move to top"
                visible: root.supportsMultipleAcquisitions
                enabled: !root.capturing && root.settingsIndex > 0
                onTriggered: root.settingsModel.moveAcquisitionToTop(root.acquisition)
            }
            MenuSeparator {
                visible: root.supportsMultipleAcquisitions
            }
            PanelMenuMenuItem {
                objectName: "cloneMenuItem"
                text: "Clone"
                visible: root.supportsMultipleAcquisitions
                enabled: !root.capturing
                onTriggered: root.settingsModel.cloneAcquisition(root.acquisition)
            }
            PanelMenuMenuItem {
                objectName: "deleteMenuItem"
                text: "Delete"
                visible: root.supportsMultipleAcquisitions
                enabled: !root.capturing && root.settingsModel !== null && root.settingsModel.canRemoveAcquisitions
                onTriggered: root.settingsModel.removeAcquisition(root.acquisition)
            }
            MenuSeparator {
                visible: root.supportsMultipleAcquisitions
            }
            PanelMenuMenuItem {
                objectName: "resetAcquisitionMenuItem"
                text: "Reset to default"
                enabled: !root.capturing || root.capturingSingleAcquisitionLiveMode
                onTriggered: root.acquisition.resetToDefault()
            }
        }
    }

    collapsedContent: Component {
        QC.Label {
            objectName: "acquisitionSummary"
            height: 17
            font: Style.fontSmall
            color: Style.sidePanelTextColor
            text: "ET: %1  |  A: %2  |  B: %3  |  G: %4"
                .arg(root.childValueText("exposureTime", false))
                .arg(root.childValueText("aperture", true))
                .arg(root.childValueText("brightness", true))
                .arg(root.childValueText("gain", true))
        }
    }

    ColumnSettingsTree {
        width: root.columnWidth
        settingsModelCanBeChanged: root.settingsModelCanBeChanged
        model: root.acquisition !== null ? root.acquisition.childNodes : []
    }
}
