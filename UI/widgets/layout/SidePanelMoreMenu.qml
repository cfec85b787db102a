import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"
import "../../widgets"

SvgImage {
    id: root

    default property alias menuItems: menu.contentData
    property alias menuWidth: menu.minimumWidth

    width: 24
    height: 24
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    source: "qrc:/UI/images/more_horizontal.svg"
    opacity: 0.50

    MouseArea {
        objectName: "sidePanelMoreMenuButton"
        anchors.fill: parent
        onClicked: {
            if (!menu.visible)
                menu.popup(-10, 0);
        }
    }

    Menu {
        id: menu
        objectName: "sidePanelMoreMenu"
        minimumWidth: 225
        backgroundColor: Style.popupMenuBackgroundColor
    }
}
