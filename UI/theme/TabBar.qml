import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

QC.TabBar {
    Material.accent: Style.tabBarTextColorChecked
    spacing: 10
    leftPadding: 10
    rightPadding: 10
    background: Item {}
}
