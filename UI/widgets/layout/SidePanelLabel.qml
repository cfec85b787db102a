import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

QC.Label {
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Style.sidePanelTextColor
    font: Style.fontSmall
    wrapMode: Text.WordWrap
    lineHeight: Style.sidePanelLabelLineHeight
}
