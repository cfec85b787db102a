import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style
import "widgets"

InformationPopup {
    id: root

    property string informativeText: ""

    implicitWidth: 500
    title: "An error occurred"
    closePolicy: QC.Popup.CloseOnEscape
    dim: true

    Row {
        width: parent.width
        spacing: 10

        SvgImage {
            width: 48
            height: 48
            source: "qrc:/UI/images/error_red.svg"
        }

        TextEdit {
            objectName: "errorPopupText"
            width: parent.width - 58
            anchors.verticalCenter: parent.verticalCenter
            text: root.informativeText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Style.fontNormal
            color: root.Material.foreground
            selectionColor: Style.textSelectionColor
        }
    }
}
