import QtQuick 2.11

// A decimal node's number field at the right edge.
Item {
    id: decimalSetting

    property QtObject model: null
    property bool settingCanBeChanged: true

    implicitHeight: 26

    SettingTextField {
        objectName: "textField"
        anchors.right: parent.right
        width: 70
        height: 26
        model: decimalSetting.model
        decimals: decimalSetting.model ? decimalSetting.model.decimals : 0
        enabled: decimalSetting.settingCanBeChanged
    }
}
