import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/sidePanelWidgets"
import "qrc:/UI/widgets/layout"
import "qrc:/UI/Style.js" as Style

Item {
    id: root
    width: 400
    height: 700

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: cameraComponent
        Camera {}
    }

    SidePanel {
        anchors.fill: parent
        expandedWidth: 300

        Cameras {
            id: cameras
        }
    }

    TestCase {
        name: "Cameras"
        when: windowShown

        function init() {
            yarvo.primaryCamera = null;
            yarvo.cameras = [];
            yarvo.hasScannedForCamerasAtLeastOnce = false;
            yarvo.camerasYmlPresent = false;
        }

        function makeCamera(properties) {
            return createTemporaryObject(cameraComponent, root, properties);
        }

        function shown(name) {
            return findChild(cameras, name).visible;
        }

        function test_noCamerasBeforeAndAfterFirstScan() {
            verify(shown("noCameras"));
            verify(!shown("noCamerasFound"));
            yarvo.hasScannedForCamerasAtLeastOnce = true;
            verify(shown("noCamerasFound"));
            verify(!shown("camerasYmlNote"));
            yarvo.camerasYmlDescription = "Note: You have a Cameras.yml file";
            yarvo.camerasYmlPresent = true;
            verify(shown("camerasYmlNote"));
            // A manual scan hides the result until the next one.
            yarvo.triggerNewScanForCameras();
            verify(!shown("noCamerasFound"));
            verify(!shown("cameraSelector"));
        }

        function test_statusTexts_data() {
            return [
                { tag: "available", status: Camera.Available, text: "Available", color: Style.comboBoxSubTextColor },
                { tag: "busy", status: Camera.Busy, text: "Busy", color: Style.comboBoxErrorTextColor },
                { tag: "fw required", status: Camera.FirmwareUpdateRequired, text: "FW Update Required", color: Style.comboBoxErrorTextColor },
                { tag: "fw in progress", status: Camera.FirmwareUpdateInProgress, text: "Updating FW", color: Style.comboBoxSubTextColor },
                { tag: "connecting", status: Camera.Connecting, text: "Connecting", color: Style.comboBoxSubTextColor },
                { tag: "connected", status: Camera.Connected, text: "Connected", color: Style.comboBoxSuccessTextColor },
                { tag: "inaccessible", status: Camera.Inaccessible, text: "Inaccessible", color: Style.comboBoxErrorTextColor },
                { tag: "disconnecting", status: Camera.Disconnecting, text: "Disconnecting", color: Style.comboBoxSubTextColor },
                { tag: "disappeared", status: Camera.Disappeared, text: "Disappeared", color: Style.comboBoxErrorTextColor }
            ];
        }

        function test_statusTexts(data) {
            var camera = makeCamera({ cameraStatus: data.status });
            compare(cameras.statusText(camera), data.text);
            verify(Qt.colorEqual(cameras.statusColor(camera), data.color));
        }

        function test_inaccessibleReasonTexts_data() {
            var intro = "This camera was discovered, but the SDK is unable to establish a TCP/IP connection to it.\n\n";
            var change = "\n\nPlease change the camera's IP address or your PC's network adapter configuration to connect to this camera.";
            var incompatible = "The network configuration of your PC and the camera are incompatible. ";
            return [
                { tag: "none", reason: Camera.InaccessibleReasonNone, labelShown: false, text: "" },
                { tag: "conflict with camera", reason: Camera.IpConflictWithAnotherCamera, labelShown: true,
                  text: intro + "Multiple cameras with the same IP address, 10.0.0.7, were found. "
                        + "Please configure the camera IP addresses so that each camera has a unique IP." },
                { tag: "conflict with adapter", reason: Camera.IpConflictWithLocalNetworkAdapter, labelShown: true,
                  text: intro + incompatible + "The camera has IP address 10.0.0.7 which is the same as "
                        + "the IP address of your PC's network adapter." + change },
                { tag: "not in subnet", reason: Camera.IpNotInLocalSubnet, labelShown: true,
                  text: intro + incompatible + "The camera has IP address 10.0.0.7, but your PC is not able to connect to this IP. "
                        + "The camera IP is not in the subnet of your PC's network adapter." + change },
                { tag: "multiple subnets", reason: Camera.IpInMultipleLocalSubnets, labelShown: true,
                  text: intro + incompatible + "The camera has IP address 10.0.0.7, but your PC is not able to connect to this IP. "
                        + "The camera IP matches multiple subnets on your PC's network adapters."
                        + "\n\nPlease change the configuration of your PC's network adapters so that their subnets do not overlap." }
            ];
        }

        function test_inaccessibleReasonTexts(data) {
            var camera = makeCamera({ cameraStatus: Camera.Inaccessible, inaccessibleReason: data.reason,
                                      networkIpv4Address: "10.0.0.7" });
            yarvo.cameras = [camera];
            yarvo.primaryCamera = camera;
            verify(shown("inaccessibleCamera"));
            var label = findChild(cameras, "inaccessibleReasonLabel");
            compare(label.visible, data.labelShown);
            if (data.labelShown)
                compare(label.text, data.text);
            // The reason shows only for an inaccessible camera.
            camera.cameraStatus = Camera.Available;
            verify(!shown("inaccessibleCamera"));
        }

        function test_partsByStatus_data() {
            var parts = ["inaccessibleCamera", "disappearedCamera", "busyCamera", "disconnectingLabel",
                         "availableCamera", "firmwareUpdateRequired", "firmwareUpdateProgress"];
            return [
                { tag: "available", status: Camera.Available, shown: "availableCamera", parts: parts, button: "Connect" },
                { tag: "connecting", status: Camera.Connecting, shown: "availableCamera", parts: parts, button: "Connecting ... " },
                { tag: "connected", status: Camera.Connected, shown: "", parts: parts },
                { tag: "busy", status: Camera.Busy, shown: "busyCamera", parts: parts },
                { tag: "disappeared", status: Camera.Disappeared, shown: "disappearedCamera", parts: parts },
                { tag: "disconnecting", status: Camera.Disconnecting, shown: "disconnectingLabel", parts: parts },
                { tag: "fw required", status: Camera.FirmwareUpdateRequired, shown: "firmwareUpdateRequired", parts: parts },
                { tag: "fw in progress", status: Camera.FirmwareUpdateInProgress, shown: "firmwareUpdateProgress", parts: parts }
            ];
        }

        function test_partsByStatus(data) {
            var camera = makeCamera({ cameraStatus: data.status });
            yarvo.cameras = [camera];
            yarvo.primaryCamera = camera;
            for (var i = 0; i < data.parts.length; ++i)
                compare(shown(data.parts[i]), data.parts[i] === data.shown, data.parts[i]);
            if (data.button !== undefined) {
                var button = findChild(cameras, "connectButton");
                compare(button.text, data.button);
                compare(button.enabled, data.status === Camera.Available);
            }
        }

        function test_selectorWritesPrimaryCameraOnActivation() {
            var first = makeCamera({ serialNumber: "A1", modelName: "Yarvo Alpha M", cameraStatus: Camera.Connected });
            var second = makeCamera({ serialNumber: "B2", modelName: "Yarvo Beta" });
            yarvo.cameras = [first, second];
            yarvo.primaryCamera = first;
            var selector = findChild(cameras, "cameraSelector");
            compare(selector.currentIndex, 0);
            compare(selector.displayText, "A1 (Yarvo Alpha M)");
            // The index follows the primary camera, without writing it back.
            yarvo.primaryCamera = second;
            compare(selector.currentIndex, 1);
            yarvo.primaryCamera = first;
            mouseClick(selector);
            tryCompare(selector.popup, "opened", true);
            var list = selector.popup.contentItem;
            compare(list.count, 2);
            // Delegates are made after the popup opens; under load that can take a while.
            tryVerify(function() { return list.itemAtIndex(0) !== null && list.itemAtIndex(1) !== null; });
            var statusText = findChild(list.itemAtIndex(0), "cameraEntryStatus");
            compare(statusText.text, "Connected");
            mouseClick(list.itemAtIndex(1));
            compare(yarvo.primaryCamera, second);
            tryCompare(selector.popup, "visible", false);
        }

        function test_selectorDisabledWhileCapturing() {
            var camera = makeCamera({ cameraStatus: Camera.Connected, capturing: true });
            yarvo.cameras = [camera];
            yarvo.primaryCamera = camera;
            verify(!findChild(cameras, "cameraSelector").enabled);
            camera.capturing = false;
            verify(findChild(cameras, "cameraSelector").enabled);
        }

        function test_firmwareUpdateProgress() {
            var camera = makeCamera({ cameraStatus: Camera.FirmwareUpdateInProgress });
            yarvo.cameras = [camera];
            yarvo.primaryCamera = camera;
            var bar = findChild(cameras, "firmwareUpdateProgressBar");
            verify(bar.indeterminate);
            compare(findChild(cameras, "firmwareUpdateStage").text, "Starting upgrade");
            camera.firmwareUpdateProgress(42, "Writing image");
            verify(!bar.indeterminate);
            compare(bar.value, 42);
            compare(findChild(cameras, "firmwareUpdateStage").text, "Writing image");
            verify(!findChild(cameras, "cameraSelector").enabled);
        }
    }
}
