import QtQuick 2.11
import "/UI/Style.js" as Style
import ".."

// A group with an on/off switch in its header; the children show only while it is on.
Column {
    id: group

    property QtObject model: null
    property bool settingCanBeChanged: true
    property bool settingsModelCanBeChanged: true

    readonly property var childList: model ? model.childNodes : []
    readonly property bool switchedOn: model !== null && model.enabled !== null && model.enabled.value

    Item {
        width: parent.width
        height: 26

        SettingLabel {
            anchors.left: parent.left
            height: parent.height
            model: group.model
        }

        BoolSetting {
            objectName: "enabledSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            model: group.model ? group.model.enabled : null
            settingCanBeChanged: group.settingCanBeChanged
        }
    }

    Rectangle {
        id: panel
        objectName: "childPanel"
        width: parent.width
        height: group.switchedOn && group.childList.length > 0 ? tree.height + 6 : 0
        visible: height > 0
        radius: 5
        clip: true
        color: Style.containerWithEnabledChildrenBackgroundColor

        Behavior on height {
            NumberAnimation { duration: Style.sidePanelHeightAnimationDuration }
        }

        ColumnSettingsTree {
            id: tree
            x: 12
            y: 3
            width: panel.width - 24
            model: group.childList
            settingsModelCanBeChanged: group.settingsModelCanBeChanged
        }
    }
}
