import QtQuick 2.11
import com.yarvo 1.0
import "../widgets"
import "../widgets/layout"
import "/UI/Style.js" as Style

// One group of the global settings: a container's children, or an enablable group with its switch.
SidePanelSection {
    id: root

    property QtObject model: null
    property bool manualMode: false
    property bool capturing: false
    property bool capturingSingleAcquisitionLiveMode: false
    readonly property bool settingsModelCanBeChanged: manualMode

    contentOpacity: settingsModelCanBeChanged ? 1 : Style.sidePanelSectionDisabledOpacity
    headerMenu: root.manualMode ? resetMenu : null

    Component {
        id: resetMenu
        SidePanelMoreMenu {
            PanelMenuMenuItem {
                text: "Reset to default"
                enabled: !root.capturing || root.capturingSingleAcquisitionLiveMode
                onTriggered: root.model.resetToDefault()
            }
        }
    }

    ColumnSettingsTree {
        width: root.columnWidth
        settingsModelCanBeChanged: root.settingsModelCanBeChanged
        model: root.model === null ? []
             : root.model.settingType === SettingsNode.Container ? root.model.childNodes : [root.model]
    }
}
