import QtQuick 2.11
import "/UI/Style.js" as Style

// One text of the footer. It keeps a fixed width, so the texts beside it do not move as its value
// changes; shortened, it is only as wide as its text.
Text {
    property real fixedWidth: 0
    property bool shortened: false

    width: shortened ? Math.min(fixedWidth, implicitWidth) : fixedWidth
    color: Style.footerTextColor
    font: Style.footerTextFont
    elide: Text.ElideRight
}
