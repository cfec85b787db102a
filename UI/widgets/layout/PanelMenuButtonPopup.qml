import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

Item {
    id: root

    property alias text: button.text
    property alias toolTipText: button.toolTipText
    // Created when the popup opens and destroyed when it closes.
    default property Component contentItem

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    PanelMenuButton {
        id: button
        width: root.width
        listOpen: popup.visible
        onClicked: {
            if (popup.visible)
                popup.close();
            else
                popup.open();
        }
    }

    QC.Popup {
        id: popup
        objectName: "panelMenuButtonPopup"
        y: button.height + 3
        // Kept inside the window, also where the button sits near its edge.
        margins: 0
        padding: 10
        enter: null

        contentItem: Loader {
            active: popup.visible
            sourceComponent: root.contentItem
        }

        background: Rectangle {
            color: Style.panelMenuPopupBackgroundColor
            radius: Style.panelMenuPopupRadius
        }
    }
}
