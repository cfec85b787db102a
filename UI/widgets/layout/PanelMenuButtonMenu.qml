import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "../../theme"

Item {
    id: root

    property alias title: button.text
    property alias backgroundColor: button.backgroundColor
    property alias color: button.color
    property alias toolTipText: button.toolTipText
    default property alias entries: menuMaker.entries

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    PanelMenuButton {
        id: button
        width: root.width
        listOpen: menuMaker.open
        onClicked: {
            if (menuMaker.open)
                menuMaker.close();
            else
                menuMaker.popup(0, button.height + 4);
        }
    }

    MenuAfterEntries {
        id: menuMaker
        owner: root
        component: Menu {
            objectName: "panelMenuButtonMenu"
            minimumWidth: root.width
            topPadding: 0
            bottomPadding: 0
            closePolicy: QC.Popup.CloseOnEscape | QC.Popup.CloseOnPressOutsideParent
        }
    }
}
