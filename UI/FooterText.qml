import QtQuick 2.11
import "/UI/Style.js" as Style

// One text of the footer.
Text {
    color: Style.footerTextColor
    font: Style.footerTextFont
    elide: Text.ElideRight
}
