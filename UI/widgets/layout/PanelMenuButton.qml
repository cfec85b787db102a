import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../theme"

Button {
    id: control

    property color backgroundColor: Style.panelMenuBarButtonBackgroundColor
    property color color: Style.panelMenuBarButtonTextColor
    property bool arrowEnabled: true

    implicitHeight: Style.panelMenuBarButtonHeight
    leftPadding: Style.panelMenuBarVerticalPadding
    rightPadding: Style.panelMenuBarVerticalPadding
    topPadding: 0
    bottomPadding: 0
    // The small font, with the titles drawn as written: the Material style would draw a button's
    // text in capitals, too wide for the bar's fixed widths.
    font.pixelSize: Style.fontSmall.pixelSize
    font.bold: Style.fontSmall.bold
    font.capitalization: Font.MixedCase

    contentItem: Item {
        implicitWidth: control.arrowEnabled ? withArrow.implicitWidth : plain.implicitWidth
        implicitHeight: plain.implicitHeight
        // The colour's alpha is the text's opacity.
        opacity: control.color.a

        TextWithArrowIndicator {
            id: withArrow
            anchors.fill: parent
            visible: control.arrowEnabled
            text: control.text
            font: control.font
            color: Qt.rgba(control.color.r, control.color.g, control.color.b, 1)
        }

        Text {
            id: plain
            anchors.fill: parent
            visible: !control.arrowEnabled
            text: control.text
            font: control.font
            color: withArrow.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    background: ButtonBackground {
        backgroundColor: control.backgroundColor
        hovered: control.hovered
        keyboardFocus: control.visualFocus
    }
}
