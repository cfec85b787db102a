import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style

QC.Menu {
    id: menu

    property color backgroundColor: Style.menuBackgroundColor
    // The menu is this wide, or wider where an entry needs more to show its text in full.
    property real minimumWidth: 350

    // The widest entry with text (an entry's implicit width holds its full text), with the menu's
    // padding; separators have no width of their own to ask for.
    function widestEntryWidth() {
        var widest = 0;
        for (var i = 0; i < contentChildren.length; ++i) {
            var entry = contentChildren[i];
            if (entry.text !== undefined)
                widest = Math.max(widest, entry.implicitWidth);
        }
        return widest + leftPadding + rightPadding;
    }

    width: Math.max(minimumWidth, widestEntryWidth())
    // Wherever it is opened, the menu is kept inside the window.
    margins: 0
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
