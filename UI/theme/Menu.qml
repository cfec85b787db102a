import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

QC.Menu {
    id: menu

    property color backgroundColor: Style.menuBackgroundColor

    width: 350
    enter: null
    exit: null
    font: Style.menuBarFont
    topPadding: Style.menuTopBottomPadding
    bottomPadding: Style.menuTopBottomPadding

    Material.elevation: 2
    Material.background: backgroundColor
    Material.accent: Style.checkBoxAccentColor

    delegate: MenuItem {}
}
