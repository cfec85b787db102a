import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style
import "theme"

// A light, modal popup: title, content, and a footer with the `buttons` at the left and OK at the right.
// Its size is its implicit size, but never closer than `windowMargin` to the window's edges: a
// content too tall then scrolls between the title and the footer, so OK is always in view.
QC.Popup {
    id: popup

    property string title: ""
    default property alias content: contentColumn.data
    property alias buttons: buttonRow.data
    readonly property int windowMargin: 16
    // The height the content is shown in; content as tall as this or less does not scroll.
    readonly property real contentAreaHeight: contentArea.height

    // Centred over the whole window, wherever the popup is declared.
    parent: QC.Overlay.overlay
    modal: true
    // Holds the keyboard while open; the focus goes back where it was when it closes.
    focus: true
    dim: false
    padding: 0
    width: parent ? Math.min(implicitWidth, parent.width - 2 * windowMargin) : implicitWidth
    height: parent ? Math.min(implicitHeight, parent.height - 2 * windowMargin) : implicitHeight
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(windowMargin, Math.min(0.70 * (parent.height - height), parent.height - height - windowMargin)) : 0

    Material.theme: Material.Light

    background: Rectangle {
        radius: 2
        color: popup.Material.backgroundColor
    }

    contentItem: Item {
        readonly property int sidePadding: 10
        readonly property int bottomPadding: 10
        readonly property int spacing: 25

        implicitWidth: contentColumn.implicitWidth + 2 * sidePadding
        implicitHeight: header.height + spacing + contentColumn.height + spacing + footer.height + bottomPadding

        Item {
            id: header
            x: parent.sidePadding
            width: parent.width - 2 * parent.sidePadding
            height: 35

            Text {
                objectName: "informationPopupTitle"
                anchors.centerIn: parent
                text: popup.title
                font: Style.fontNormal
                color: popup.Material.foreground
            }
        }

        Flickable {
            id: contentArea
            objectName: "informationPopupContentArea"
            readonly property bool scrolls: contentHeight > height

            y: header.height + parent.spacing
            width: parent.width
            height: Math.max(0, footer.y - parent.spacing - y)
            contentWidth: width
            contentHeight: contentColumn.height
            clip: true
            interactive: scrolls
            boundsBehavior: Flickable.StopAtBounds

            // In the right padding, beside the content.
            QC.ScrollBar.vertical: ScrollBar {
                height: contentArea.height
                visible: contentArea.scrolls
                policy: QC.ScrollBar.AlwaysOn
            }

            Column {
                id: contentColumn
                x: contentArea.parent.sidePadding
                width: contentArea.width - 2 * contentArea.parent.sidePadding
            }
        }

        Item {
            id: footer
            x: parent.sidePadding
            y: parent.height - height - parent.bottomPadding
            width: parent.width - 2 * parent.sidePadding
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
                // Where the keyboard starts: Space or Return closes the popup.
                focus: true
                onClicked: popup.close()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
}
