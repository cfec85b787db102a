import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

QC.ComboBox {
    id: control

    property alias backgroundColor: backgroundRect.backgroundColor
    property alias textColor: content.color
    property string toolTipText: ""

    implicitHeight: Style.buttonHeight
    font: Style.buttonFont
    padding: 4
    leftPadding: 10
    rightPadding: 10
    indicator: null

    background: ButtonBackground {
        id: backgroundRect
        hovered: control.hovered
        keyboardFocus: control.visualFocus
    }

    contentItem: TextWithArrowIndicator {
        id: content
        text: control.displayText
        font: control.font
        color: Style.comboBoxTextColor
    }

    delegate: QC.ItemDelegate {
        width: control.width
        height: control.height
        highlighted: control.highlightedIndex === index
        padding: control.padding
        leftPadding: control.leftPadding
        rightPadding: control.rightPadding

        contentItem: Text {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                    : model[control.textRole])
                                   : modelData
            font: control.font
            color: control.textColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: parent.highlighted ? Qt.lighter(control.backgroundColor, Style.comboBoxHighlightLighterFactor)
                                      : control.backgroundColor
        }
    }

    popup: QC.Popup {
        y: control.height + 3
        width: control.width
        implicitHeight: contentItem.implicitHeight
        padding: 0
        enter: null
        exit: null

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // Delegates exist only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            color: control.backgroundColor
            radius: Style.buttonRadius
        }
    }

    // Never over the open list the user is choosing from.
    QC.ToolTip.visible: hovered && toolTipText !== "" && !popup.visible
    QC.ToolTip.text: toolTipText
    QC.ToolTip.delay: Style.toolTipShowDelay
}
