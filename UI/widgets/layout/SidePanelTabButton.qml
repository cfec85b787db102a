import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "../../theme"

QC.TabButton {
    id: control

    property string toolTipText: ""

    font: Style.buttonFont
    padding: 0

    contentItem: ButtonText {
        text: control.text
        font: control.font
        color: control.checked ? Style.sidePanelTabBarSelectedTextColor : Style.sidePanelTabBarNonSelectedTextColor
    }

    background: Item {}

    QC.ToolTip.visible: hovered && toolTipText !== ""
    QC.ToolTip.text: toolTipText
    QC.ToolTip.delay: Style.toolTipShowDelay
}
