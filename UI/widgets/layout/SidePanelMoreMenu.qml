import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"
import "../../widgets"

SvgImage {
    id: root

    default property alias menuItems: menuMaker.entries
    property real menuWidth: 225

    width: 24
    height: 24
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    source: "qrc:/UI/images/more_horizontal.svg"
    opacity: 0.50

    MouseArea {
        objectName: "sidePanelMoreMenuButton"
        anchors.fill: parent
        onClicked: {
            if (!menuMaker.open)
                menuMaker.popup(-10, 0);
        }
    }

    MenuAfterEntries {
        id: menuMaker
        owner: root
        component: Menu {
            objectName: "sidePanelMoreMenu"
            minimumWidth: root.menuWidth
            backgroundColor: Style.popupMenuBackgroundColor
        }
    }
}
