import QtQuick 2.11
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

Text {
    color: Material.theme === Material.Light ? Style.buttonLightTextColor : Style.buttonDarkTextColor
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    topPadding: -1
    opacity: enabled ? 1 : 0.4
}
