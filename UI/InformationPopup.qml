import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style
import "theme"

// A light, modal popup: title, content, and a footer with the `buttons` at the left and OK at the right.
QC.Popup {
    id: popup

    property string title: ""
    default property alias content: contentColumn.data
    property alias buttons: buttonRow.data

    // Centred over the whole window, wherever the popup is declared.
    parent: QC.Overlay.overlay
    modal: true
    dim: false
    padding: 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? 0.70 * (parent.height - height) : 0

    Material.theme: Material.Light

    background: Rectangle {
        radius: 2
        color: popup.Material.backgroundColor
    }

    contentItem: Column {
        leftPadding: 10
        rightPadding: 10
        bottomPadding: 10
        spacing: 25

        Item {
            width: parent.width - 20
            height: 35

            Text {
                objectName: "informationPopupTitle"
                anchors.centerIn: parent
                text: popup.title
                font: Style.fontNormal
                color: popup.Material.foreground
            }
        }

        Column {
            id: contentColumn
            width: parent.width - 20
        }

        Item {
            width: parent.width - 20
            height: okButton.height

            Row {
                id: buttonRow
                anchors.left: parent.left
                spacing: Style.sidePanelButtonRowHorizontalSpacing
            }

            Button {
                id: okButton
                objectName: "informationPopupOkButton"
                anchors.right: parent.right
                text: "OK"
                onClicked: popup.close()
            }
        }
    }
}
