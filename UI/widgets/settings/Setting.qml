import QtQuick 2.11
import com.yarvo 1.0

// Loads the widget of one node by its kind and decides whether it may be edited now.
Loader {
    id: setting

    property QtObject model: null
    property bool settingsModelCanBeChanged: true
    property QtObject camera: yarvo.primaryCamera

    readonly property bool settingCanBeChanged: {
        if (!settingsModelCanBeChanged)
            return false;
        if (camera && camera.capturing) {
            var mutability = model && model.meta ? model.meta.mutabilityWhileCapturing : SettingsMeta.Immutable;
            return mutability === SettingsMeta.Mutable
                    || (mutability === SettingsMeta.MutableOnlyInSingleAcquisitionLiveMode
                        && camera.singleAcquisitionLiveModeOn);
        }
        return true;
    }

    readonly property string qmlSource: {
        if (!model)
            return "";
        switch (model.settingType) {
        case SettingsNode.Container:
            return "SettingContainer.qml";
        case SettingsNode.EnablableContainer:
            return "SettingEnablableContainer.qml";
        default:
            return "SettingLeaf.qml";
        }
    }

    width: parent ? parent.width : 0

    property bool completed: false

    // The widget gets its model as it is created, so its own checks see it at once.
    function load() {
        if (qmlSource === "")
            source = "";
        else
            setSource(qmlSource, { "model": model });
    }

    onQmlSourceChanged: if (completed) load()
    Component.onCompleted: {
        completed = true;
        load();
    }

    // Live bindings; Binding elements would warn when they let go of a destroyed widget.
    onLoaded: {
        item.model = Qt.binding(function() { return setting.model; });
        item.settingCanBeChanged = Qt.binding(function() { return setting.settingCanBeChanged; });
        item.settingsModelCanBeChanged = Qt.binding(function() { return setting.settingsModelCanBeChanged; });
    }
}
