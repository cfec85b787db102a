import QtQuick 2.11
import com.yarvo 1.0

// A label and the editor of one value, chosen by the node's kind.
Item {
    id: leaf

    property QtObject model: null
    property bool settingCanBeChanged: true
    property bool settingsModelCanBeChanged: true

    // Kinds that draw their own label.
    readonly property bool ownLabel: model !== null && (model.settingType === SettingsNode.Range
                                                        || model.settingType === SettingsNode.PointXYZ
                                                        || model.settingType === SettingsNode.DecimalPair)
    readonly property string editorSource: {
        if (!model)
            return "";
        switch (model.settingType) {
        case SettingsNode.Range:
            return "RangeSetting.qml";
        case SettingsNode.Bool:
            return "BoolSetting.qml";
        case SettingsNode.Decimal:
            return "DecimalSetting.qml";
        case SettingsNode.Enumeration:
            return "EnumerationSetting.qml";
        case SettingsNode.PointXYZ:
            return "PointXYZ.qml";
        case SettingsNode.DecimalPair:
            return "DecimalPair.qml";
        default:
            return "";
        }
    }

    implicitHeight: Math.max(label.visible ? label.implicitHeight : 0, editor.height)

    Component.onCompleted: {
        if (model && editorSource === "")
            studio.fatalError("Could not find a qml source file for the setting type " + model.settingType + ".");
        else if (editorSource !== "")
            editor.setSource(editorSource, { "model": model });
    }

    SettingLabel {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: !leaf.ownLabel
        model: leaf.model
    }

    Loader {
        id: editor
        objectName: "editor"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: label.visible ? parent.width - label.width : parent.width

        onLoaded: item.settingCanBeChanged = Qt.binding(function() { return leaf.settingCanBeChanged; })
    }
}
