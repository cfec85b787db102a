import QtQuick 2.11

// Two numbers of a pair node side by side after its label.
Row {
    id: pair

    property QtObject model: null
    property bool settingCanBeChanged: true

    readonly property real quarter: width / 4

    height: 26

    SettingLabel {
        width: pair.quarter
        height: parent.height
        // Cut short, the label keeps both its ends, so rows stay apart.
        elide: Text.ElideMiddle
        model: pair.model
    }

    Item {
        width: pair.quarter
        height: 1
    }

    SettingTextField {
        objectName: "firstField"
        width: pair.quarter
        height: parent.height
        decimals: 1
        model: pair.model ? pair.model.first : null
        enabled: pair.settingCanBeChanged
    }

    SettingTextField {
        objectName: "secondField"
        width: pair.quarter
        height: parent.height
        decimals: 1
        model: pair.model ? pair.model.second : null
        enabled: pair.settingCanBeChanged
    }
}
