import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Layouts 1.11
import QtQuick.Window 2.11
import "/UI/Style.js" as Style
import "theme"

InformationPopup {
    id: root

    readonly property var generalRows: [
        ["Version", studio.version],
        ["GL_RENDERER", studio.systemInfo.glRenderer],
        ["GL_VENDOR", studio.systemInfo.glVendor],
        ["GL_VERSION", studio.systemInfo.glVersion],
        ["Studio GUI scale", content.devicePixelRatio.toFixed(3)]
    ]
    readonly property string computeDeviceText: yarvo.computeDevice ? yarvo.computeDevice.info : "N/A"

    function clipboardText() {
        var text = "";
        for (var i = 0; i < generalRows.length; ++i)
            text += generalRows[i][0] + ": " + generalRows[i][1] + "\n";
        return text + "\n\n" + "Compute Device Info:" + "\n" + computeDeviceText;
    }

    implicitWidth: 610
    title: "System Info"

    buttons: [
        Button {
            text: "Copy to Clipboard"
            onClicked: studio.copyToClipboard(root.clipboardText())
        }
    ]

    Item {
        id: content

        readonly property real devicePixelRatio: Screen.devicePixelRatio

        width: parent.width
        height: 400

        TabBar {
            id: tabBar
            width: parent.width

            TabButton {
                text: "General"
            }
            TabButton {
                text: "Compute Device Info"
            }
        }

        StackLayout {
            anchors.top: tabBar.bottom
            anchors.topMargin: 15
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            currentIndex: tabBar.currentIndex

            Column {
                spacing: 15

                Repeater {
                    model: root.generalRows

                    Row {
                        QC.Label {
                            width: 180
                            text: modelData[0] + ":"
                            font: Style.fontNormal
                        }
                        QC.Label {
                            text: modelData[1]
                            font: Style.fontNormal
                        }
                    }
                }
            }

            QC.Label {
                objectName: "computeDeviceInfo"
                text: root.computeDeviceText
                wrapMode: Text.WordWrap
                lineHeight: 1.2
            }
        }
    }
}
