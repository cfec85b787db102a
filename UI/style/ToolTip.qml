import QtQuick 2.11
import QtQuick.Templates 2.4 as T
import "/UI/Style.js" as Style

// The tooltip of every control: dark text on a light box, only as wide as its text.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 7

    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    leftPadding: Style.toolTipHorizontalPadding
    rightPadding: Style.toolTipHorizontalPadding
    topPadding: Style.toolTipVerticalPadding
    bottomPadding: Style.toolTipVerticalPadding

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
    font: Style.fontSmall

    contentItem: Row {
        Text {
            width: Math.min(implicitWidth, Style.toolTipMaximumWidth)
            text: control.text
            font: control.font
            wrapMode: Text.Wrap
            color: Style.toolTipTextColor
        }
    }

    background: Rectangle {
        color: Style.toolTipBackgroundColor
        radius: Style.toolTipRadius
    }
}
