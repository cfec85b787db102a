import QtQuick 2.11
import "../../theme"
import "SuggestedValues.js" as SuggestedValues

// A bounded number: its label and field, and a slider below, over the range or over the
// node's suggested values.
Column {
    id: rangeSetting

    property QtObject model: null
    property bool settingCanBeChanged: true

    readonly property var suggestedValues: model && model.suggestedValues !== undefined ? model.suggestedValues : null
    readonly property bool hasSuggestedValues: suggestedValues !== null

    function sliderPosition() {
        if (!model)
            return 0;
        return hasSuggestedValues ? SuggestedValues.nearestIndex(suggestedValues, model.value) : model.value;
    }

    function writeSliderPosition() {
        if (model && slider.activeFocus) {
            if (hasSuggestedValues) {
                var index = Math.round(slider.value);
                if (index >= 0 && index < suggestedValues.length)
                    model.value = suggestedValues[index];
            } else {
                model.value = slider.value;
            }
        }
        slider.value = Qt.binding(sliderPosition);
    }

    Item {
        width: parent.width
        height: Math.max(label.implicitHeight, textField.height)

        SettingLabel {
            id: label
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            model: rangeSetting.model
        }

        SettingTextField {
            id: textField
            objectName: "textField"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 75
            height: 26
            leftPadding: 0
            rightPadding: 0
            model: rangeSetting.model
            decimals: rangeSetting.model ? rangeSetting.model.decimals : 0
            enabled: rangeSetting.settingCanBeChanged
        }
    }

    Slider {
        id: slider
        objectName: "slider"
        width: parent.width
        enabled: rangeSetting.settingCanBeChanged
        from: rangeSetting.hasSuggestedValues ? 0 : (rangeSetting.model ? rangeSetting.model.min : 0)
        to: rangeSetting.hasSuggestedValues ? Math.max(0, rangeSetting.suggestedValues.length - 1)
                                           : (rangeSetting.model ? rangeSetting.model.max : 1)
        stepSize: rangeSetting.hasSuggestedValues ? 1 : (rangeSetting.model ? rangeSetting.model.stepSize : 0)
        value: rangeSetting.sliderPosition()
        // After the slider's own handling of the event, as the value may come back changed.
        onMoved: Qt.callLater(rangeSetting.writeSliderPosition)
    }
}
