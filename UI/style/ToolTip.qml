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

    // A tooltip is not something the user opened: it takes no key. Closing on Escape would make
    // Escape a shortcut of its own, and the window's Escape would wait for a second press.
    closePolicy: T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent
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

    // A control hands its new text to the tooltip only while the tooltip is shown: a text changed
    // during the show delay, as a click on the control changes it, would open stale. So the
    // tooltip takes the text of the control it belongs to whenever that changes.
    readonly property string controlText: parent ? parent.T.ToolTip.text : ""
    onControlTextChanged: text = controlText

    // The control's own binding does not always hide its tooltip: a Loader that unloads the
    // control clears its bindings, and the control lives on outside the window until deleted.
    // A tooltip whose show delay then ran out would open with no window to open in.
    Connections {
        target: control.parent
        function onWindowChanged(window) {
            if (!window)
                control.close();
        }
    }
}
