import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import "/UI/Style.js" as Style
import "theme"

InformationPopup {
    id: root

    // The maker's licence first, then the other software's.
    readonly property var licenseList: [studio.licenses.yarvo].concat(studio.licenses.thirdParty)
    property int currentActiveLicense: 0
    readonly property QtObject currentLicense: currentActiveLicense < licenseList.length ? licenseList[currentActiveLicense] : null
    readonly property string currentText: currentLicense !== null ? currentLicense.text : ""

    implicitWidth: 850
    implicitHeight: 600
    title: "Legal Notices (Yarvo License & third-party licenses)"

    onVisibleChanged: currentActiveLicense = 0

    buttons: [
        Button {
            text: "Copy text to clipboard"
            visible: root.currentText !== ""
            onClicked: studio.copyToClipboard(root.currentText)
        }
    ]

    Item {
        width: parent.width
        // Its own lists scroll, not the popup.
        height: root.contentAreaHeight

        Flickable {
            id: listFlickable
            width: 190
            height: parent.height
            contentHeight: licenseColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            QC.ScrollBar.vertical: ScrollBar {
                policy: QC.ScrollBar.AlwaysOn
            }

            Column {
                id: licenseColumn
                objectName: "licenseList"
                width: listFlickable.width - 10

                Repeater {
                    model: root.licenseList

                    Text {
                        width: licenseColumn.width
                        text: modelData ? modelData.name : ""
                        font: Style.legalNoticeWindowMenuFont
                        color: index === root.currentActiveLicense ? Style.legalNoticeWindowMenuActiveColor
                                                                   : Style.legalNoticeWindowMenuColor
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        padding: 4
                        leftPadding: 6

                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.currentActiveLicense = index
                        }
                    }
                }
            }
        }

        Flickable {
            id: textFlickable
            readonly property bool textTaller: contentHeight > height

            x: listFlickable.width + 20
            y: 10
            width: parent.width - x
            height: parent.height - 10 - 15
            contentHeight: licenseText.height
            clip: true
            interactive: textTaller
            boundsBehavior: textTaller ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds

            QC.ScrollBar.vertical: ScrollBar {
                visible: textFlickable.textTaller
            }

            TextEdit {
                id: licenseText
                objectName: "licenseText"
                width: textFlickable.width - 20
                text: root.currentText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: Style.fontSmall
                color: root.Material.foreground
                selectionColor: Style.textSelectionColor
            }
        }
    }
}
