import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"

// A combo box of an enumeration node. Only the user's choice writes the node; a change of the
// node moves the selection.
Item {
    id: enumerationSetting

    property QtObject model: null
    property bool settingCanBeChanged: true

    implicitHeight: Style.settingComboBoxHeight

    ComboBox {
        id: comboBox
        objectName: "comboBox"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(enumerationSetting.width - 20, 150)
        implicitHeight: Style.settingComboBoxHeight
        topPadding: Style.settingComboBoxVerticalPadding
        bottomPadding: Style.settingComboBoxVerticalPadding
        leftPadding: Style.settingComboBoxHorizontalPadding
        rightPadding: Style.settingComboBoxHorizontalPadding
        font: Style.settingNodeFont
        backgroundColor: Style.settingComboBoxBackgroundColor
        textColor: Style.settingComboBoxTextColor
        enabled: enumerationSetting.settingCanBeChanged
        toolTipText: enumerationSetting.model && enumerationSetting.model.meta ? enumerationSetting.model.meta.description : ""
        model: enumerationSetting.model ? enumerationSetting.model.validValues : []
        currentIndex: enumerationSetting.model ? enumerationSetting.model.currentIndex : -1

        onActivated: {
            if (enumerationSetting.model)
                enumerationSetting.model.currentIndex = index;
            currentIndex = Qt.binding(function() {
                return enumerationSetting.model ? enumerationSetting.model.currentIndex : -1;
            });
        }
    }
}
