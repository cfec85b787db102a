import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "../../theme"

Item {
    id: root

    property alias title: button.text
    property alias backgroundColor: button.backgroundColor
    property alias color: button.color
    property alias toolTipText: button.toolTipText
    default property alias contentData: menu.contentData

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    PanelMenuButton {
        id: button
        width: root.width
        onClicked: {
            if (menu.visible)
                menu.close();
            else
                menu.popup(0, button.height + 4);
        }
    }

    Menu {
        id: menu
        objectName: "panelMenuButtonMenu"
        minimumWidth: root.width
        topPadding: 0
        bottomPadding: 0
        closePolicy: QC.Popup.CloseOnEscape | QC.Popup.CloseOnPressOutsideParent
    }
}
