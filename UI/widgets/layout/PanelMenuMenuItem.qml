import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"

MenuItem {
    font: Style.fontSmall
    labelColor: Style.panelMenuBarButtonTextColor
    height: visible ? Style.panelMenuBarButtonHeight : 0
    leftPadding: Style.panelMenuBarVerticalPadding
    indicatorScale: 0.6
}
