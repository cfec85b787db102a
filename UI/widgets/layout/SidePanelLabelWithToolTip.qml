import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../widgets"

LabelWithToolTip {
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Style.sidePanelTextColor
    font: Style.fontSmall
    wrapMode: Text.WordWrap
    lineHeight: Style.sidePanelLabelLineHeight
}
