import QtQuick 2.11
import "../../theme"

// A switch of a boolean node.
Item {
    id: boolSetting

    property QtObject model: null
    property bool settingCanBeChanged: true

    implicitWidth: 55
    implicitHeight: control.implicitHeight
    width: implicitWidth

    Switch {
        id: control
        objectName: "switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: boolSetting.settingCanBeChanged
        checked: boolSetting.model ? boolSetting.model.value : false
        onToggled: {
            if (boolSetting.model)
                boolSetting.model.value = checked;
            // The node decides; show what it holds.
            checked = Qt.binding(function() { return boolSetting.model ? boolSetting.model.value : false; });
        }
    }
}
