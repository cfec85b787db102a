import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

QC.TabButton {
    font: Style.tabBarFont
    padding: 9
    Material.accent: Style.tabBarTextColorChecked
    Material.foreground: Style.tabBarTextColorUnchecked
}
