import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util
import "theme"
import "widgets"

InformationPopup {
    id: root

    readonly property int updateStatus: studio.softwareUpdate.status
    readonly property string noticeText: {
        switch (updateStatus) {
        case SoftwareUpdate.UpdateAvailable:
            return "Software update is available (%1).\nClick here to download.".arg(studio.softwareUpdate.newestVersion);
        case SoftwareUpdate.Failed:
            return "Failed to retrieve information about newest software version.\n"
                    + "Please visit our website to find the newest version.";
        case SoftwareUpdate.Unknown:
            return "The newest released version of Yarvo Studio\ncan be found on our website.";
        default:
            return "";
        }
    }

    implicitWidth: 600
    title: "About Yarvo Studio"

    buttons: [
        Button {
            objectName: "legalNoticesButton"
            text: "Legal Notices"
            onClicked: legalNotice.open()
        },
        Button {
            objectName: "systemInfoButton"
            text: "System Info"
            onClicked: systemInfo.open()
        },
        Button {
            text: "Check for Updates"
            visible: false
            onClicked: studio.checkForSoftwareUpdate()
        }
    ]

    Column {
        width: parent.width
        spacing: 15

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 81
            source: "qrc:/UI/images/yarvo_logo.svg"
        }

        QC.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: studio.copyrightString
            font: Style.fontSmall
        }

        QC.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Version " + studio.version
            opacity: 0.80
        }

        QC.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.updateStatus === SoftwareUpdate.UpToDate
            text: "Software is up to date"
            opacity: 0.80
        }

        QC.Label {
            objectName: "aboutNotice"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: root.noticeText
            color: Style.aboutWindowNoticeTextColor
            horizontalAlignment: Text.AlignHCenter

            MouseArea {
                anchors.fill: parent
                anchors.margins: -10
                onClicked: Util.openDownloadSoftwareUrl()
            }
        }
    }

    // On the About popup's own overlay, so they open also while it is closed.
    LegalNotice {
        id: legalNotice
        objectName: "legalNotice"
        parent: root.parent
    }

    SystemInfo {
        id: systemInfo
        objectName: "systemInfo"
        parent: root.parent
    }
}
