import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

QC.Button {
    id: control

    property string toolTipText: ""
    // Whether the menu or popup this button opens is shown: its tooltip would cover it.
    property bool listOpen: false

    implicitHeight: Style.buttonHeight
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    font: Style.buttonFont
    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    bottomPadding: 4

    contentItem: ButtonText {
        text: control.text
        font: control.font
    }

    background: ButtonBackground {
        hovered: control.hovered
        keyboardFocus: control.visualFocus
    }

    QC.ToolTip.visible: hovered && toolTipText !== "" && !listOpen
    QC.ToolTip.text: toolTipText
    QC.ToolTip.delay: Style.toolTipShowDelay
}
