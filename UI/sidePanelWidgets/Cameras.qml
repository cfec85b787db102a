import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Dialogs 1.3
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "../theme"
import "../widgets"
import "../widgets/layout"

// The "Cameras" section: the camera selector and what can be done with the primary camera.
SidePanelSection {
    id: root

    property bool displayInfieldCorrectionResetMenuItem: false
    readonly property bool hasCameras: yarvo.hasCameras
    readonly property QtObject camera: yarvo.primaryCamera
    readonly property int cameraStatus: camera !== null ? camera.cameraStatus : -1
    readonly property bool capturing: camera !== null && camera.capturing
    readonly property QtObject infieldModel: camera !== null ? camera.infieldCalibrationModel : null
    default property alias customContentProperty: customContent.data

    signal reset()

    function entryText(entry) {
        return entry ? entry.serialNumber + " (" + entry.modelName + ")" : "";
    }

    function statusText(entry) {
        switch (entry.cameraStatus) {
        case Camera.FirmwareUpdateRequired:
            return "FW Update Required";
        case Camera.FirmwareUpdateInProgress:
            return "Updating FW";
        default:
            return entry.cameraStatusString;
        }
    }

    function statusColor(entry) {
        switch (entry.cameraStatus) {
        case Camera.Inaccessible:
        case Camera.Busy:
        case Camera.Disappeared:
        case Camera.FirmwareUpdateRequired:
            return Style.comboBoxErrorTextColor;
        case Camera.Connected:
            return Style.comboBoxSuccessTextColor;
        default:
            return Style.comboBoxSubTextColor;
        }
    }

    function inaccessibleReasonText(entry) {
        var address = entry.networkIpv4Address;
        var incompatible = "The network configuration of your PC and the camera are incompatible. ";
        var changeAddress = "\n\nPlease change the camera's IP address or your "
                + "PC's network adapter configuration to connect to this camera.";
        var reason;
        switch (entry.inaccessibleReason) {
        case Camera.IpConflictWithAnotherCamera:
            reason = "Multiple cameras with the same IP address, " + address + ", were found. "
                    + "Please configure the camera IP addresses so that each camera has a unique IP.";
            break;
        case Camera.IpConflictWithLocalNetworkAdapter:
            reason = incompatible + "The camera has IP address " + address + " which is the same as "
                    + "the IP address of your PC's network adapter." + changeAddress;
            break;
        case Camera.IpNotInLocalSubnet:
            reason = "The network configuration of your PC and the camera are incompatible. The "
                    + "camera has IP address " + address + ", but your PC is " + "not able to connect to this IP. "
                    + "The camera IP is not in the subnet of your PC's network adapter." + changeAddress;
            break;
        case Camera.IpInMultipleLocalSubnets:
            reason = "The network configuration of your PC and the camera are incompatible. The "
                    + "camera has IP address " + address + ", but your PC is " + "not able to connect to this IP. "
                    + "The camera IP matches multiple subnets on your PC's network adapters."
                    + "\n\nPlease change the configuration of your PC's network adapters so that their "
                    + "subnets do not overlap.";
            break;
        default:
            return "";
        }
        return "This camera was discovered, but the SDK is unable to establish a "
                + "TCP/IP connection to it.\n\n" + reason;
    }

    headerText: "Cameras"
    headerMenu: Component {
        SidePanelMoreMenu {
            objectName: "camerasMoreMenu"

            MenuItem {
                objectName: "resetCameraCorrectionMenuItem"
                text: "Reset Camera Correction"
                visible: root.displayInfieldCorrectionResetMenuItem && root.cameraStatus === Camera.Connected
                enabled: root.infieldModel !== null && root.infieldModel.lastCorrectionTimeStamp !== ""
                onClicked: {
                    resetDialog.text = "Do you want to reset the camera correction? This will remove the infield correction "
                            + "that is saved on this camera."
                            + (root.infieldModel.captureCount > 0 ? " This will also clear the current measurements." : "");
                    resetDialog.open();
                }
            }
            MenuSeparator {
                visible: root.displayInfieldCorrectionResetMenuItem && root.cameraStatus === Camera.Connected
            }
            MenuItem {
                objectName: "scanForCamerasMenuItem"
                text: "Scan for connected cameras"
                enabled: !root.capturing
                onClicked: yarvo.triggerNewScanForCameras()
            }
            MenuItem {
                objectName: "disconnectMenuItem"
                text: "Disconnect from active camera"
                visible: root.cameraStatus === Camera.Connected
                enabled: !root.capturing
                onClicked: root.camera.disconnect()
            }
        }
    }

    MessageDialog {
        id: resetDialog
        title: "Reset Camera Correction"
        icon: StandardIcon.Information
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: root.reset()
    }

    Column {
        width: parent.width
        spacing: Style.sidePanelVerticalContentSpacing

        Column {
            objectName: "noCameras"
            width: parent.width
            visible: !root.hasCameras
            topPadding: 15
            bottomPadding: 10
            spacing: Style.sidePanelVerticalContentSpacing

            ScanningForCamerasLabel {}

            Column {
                objectName: "noCamerasFound"
                width: parent.width
                visible: yarvo.hasScannedForCamerasAtLeastOnce
                spacing: 10

                SidePanelLabel {
                    width: parent.width
                    text: "No cameras found. Connect the Yarvo camera to your PC."
                }
                SidePanelLabel {
                    objectName: "camerasYmlNote"
                    width: parent.width
                    visible: yarvo.camerasYmlPresent
                    text: yarvo.camerasYmlDescription
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
                SvgImage {
                    width: parent.width
                    // The picture's aspect ratio (300 x 160).
                    height: width * 160 / 300
                    source: "qrc:/UI/images/connecting_camera.svg"
                }
                Button {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "More Information"
                    onClicked: Qt.openUrlExternally(studio.helpUrlNoCameraFound)
                }
            }
        }

        ComboBox {
            id: cameraSelector
            objectName: "cameraSelector"
            width: parent.width
            visible: root.hasCameras
            enabled: !firmwareUpdateProgress.visible && !root.capturing
            model: yarvo.cameras
            currentIndex: yarvo.cameras.indexOf(root.camera)
            displayText: root.entryText(root.camera)
            // Written from the user's choice only, never from index changes.
            onActivated: {
                if (index >= 0)
                    yarvo.primaryCamera = yarvo.cameras[index];
            }

            delegate: QC.ItemDelegate {
                id: entry
                width: cameraSelector.width
                height: cameraSelector.height * 1.5
                topPadding: 6
                bottomPadding: 6
                leftPadding: 10
                rightPadding: 10
                highlighted: cameraSelector.highlightedIndex === index

                contentItem: Item {
                    Text {
                        width: parent.width
                        anchors.top: parent.top
                        text: root.entryText(modelData)
                        font: cameraSelector.font
                        color: cameraSelector.textColor
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "cameraEntryStatus"
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        text: modelData ? root.statusText(modelData) : ""
                        color: modelData ? root.statusColor(modelData) : Style.comboBoxSubTextColor
                        font: Style.fontSmall
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        width: parent.width / 2
                        horizontalAlignment: Text.AlignRight
                        text: modelData ? modelData.networkIpv4Address : ""
                        color: Style.comboBoxSubTextColor
                        font: Style.fontSmall
                        elide: Text.ElideLeft
                    }
                }

                background: Rectangle {
                    radius: Style.buttonRadius
                    color: entry.highlighted ? Qt.lighter(Style.buttonDarkBackgroundColor, Style.comboBoxHighlightLighterFactor)
                                             : Style.buttonDarkBackgroundColor
                }
            }
        }

        Column {
            objectName: "inaccessibleCamera"
            width: parent.width
            visible: root.cameraStatus === Camera.Inaccessible
            spacing: Style.sidePanelVerticalContentSpacing

            WarningImage {}
            SidePanelLabel {
                objectName: "inaccessibleReasonLabel"
                width: parent.width
                visible: root.camera !== null && root.camera.inaccessibleReason !== Camera.InaccessibleReasonNone
                text: root.camera !== null ? root.inaccessibleReasonText(root.camera) : ""
            }
            ScanningForCamerasLabel {}
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "More Information"
                onClicked: Qt.openUrlExternally(studio.helpUrlSetCameraNetworkSettings)
            }
        }

        Column {
            objectName: "disappearedCamera"
            width: parent.width
            visible: root.cameraStatus === Camera.Disappeared
            spacing: Style.sidePanelVerticalContentSpacing

            WarningImage {}
            SidePanelLabel {
                width: parent.width
                text: "This camera is no longer found. Please check the connection from the PC to the camera "
                      + "and that the camera is powered on."
            }
            ScanningForCamerasLabel {}
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "More Information"
                onClicked: Qt.openUrlExternally(studio.helpUrlNoCameraFound)
            }
        }

        Column {
            objectName: "busyCamera"
            width: parent.width
            visible: root.cameraStatus === Camera.Busy
            spacing: Style.sidePanelVerticalContentSpacing

            WarningImage {}
            SidePanelLabel {
                width: parent.width
                text: "This camera is busy. Another process or user is currently using this camera."
            }
        }

        SidePanelLabel {
            objectName: "disconnectingLabel"
            width: parent.width
            visible: root.cameraStatus === Camera.Disconnecting
            text: "Disconnecting..."
        }

        Column {
            objectName: "availableCamera"
            width: parent.width
            visible: root.cameraStatus === Camera.Available || root.cameraStatus === Camera.Connecting
            spacing: Style.sidePanelVerticalContentSpacing

            SidePanelLabel {
                width: parent.width
                visible: root.cameraStatus === Camera.Available
                text: "This camera is available."
            }
            Button {
                objectName: "connectButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.cameraStatus === Camera.Available ? "Connect" : "Connecting ... "
                enabled: root.cameraStatus !== Camera.Connecting && !root.capturing
                onClicked: root.camera.connect()
            }
        }

        Column {
            objectName: "firmwareUpdateRequired"
            width: parent.width
            visible: root.cameraStatus === Camera.FirmwareUpdateRequired
            spacing: Style.sidePanelVerticalContentSpacing

            WarningImage {}
            SidePanelLabel {
                width: parent.width
                text: "A firmware update is required to use this camera. The update "
                      + "may take up to a few minutes to complete."
            }
            Item {
                width: parent.width
                height: firmwareUpdateButton.height + 10

                Button {
                    id: firmwareUpdateButton
                    objectName: "firmwareUpdateButton"
                    y: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Start Firmware Update"
                    onClicked: root.camera.updateFirmware()
                }
            }
        }

        // Created anew for every update, so the bar starts indeterminate at 0.
        Loader {
            id: firmwareUpdateProgress
            objectName: "firmwareUpdateProgress"
            width: parent.width
            active: root.cameraStatus === Camera.FirmwareUpdateInProgress
            visible: active

            sourceComponent: Column {
                spacing: Style.sidePanelVerticalContentSpacing

                Connections {
                    target: root.camera
                    function onFirmwareUpdateProgress(progressPercentage, updateStageDescription) {
                        progressBar.indeterminate = false;
                        progressBar.value = progressPercentage;
                        stageLabel.text = updateStageDescription;
                    }
                }

                ProgressBar {
                    id: progressBar
                    objectName: "firmwareUpdateProgressBar"
                    width: parent.width
                    from: 0
                    to: 100
                    value: 0
                    indeterminate: true
                }
                SidePanelLabel {
                    id: stageLabel
                    objectName: "firmwareUpdateStage"
                    width: parent.width
                    text: "Starting upgrade"
                }
            }
        }

        Column {
            id: customContent
            width: parent.width
            spacing: Style.sidePanelVerticalContentSpacing
        }
    }
}
