import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI/infieldSidePanel"
import "qrc:/UI/Style.js" as Style

Item {
    id: root
    width: 400
    height: 1000

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: cameraComponent
        Camera {}
    }

    Component {
        id: resultComponent
        QtObject {
            property real expectedDimensionAccuracyError: 0.12
            property real expectedWorkspaceZMin: 300
            property real expectedWorkspaceZMax: 1450
            property var captureTruenessErrors: []
            property real averageTruenessError: 0
            property real maximumTruenessError: 0
        }
    }

    InfieldSidePanel {
        id: panel
        anchors.fill: parent
        expandedWidth: 400
    }

    SignalSpy {
        id: exitSpy
        target: panel
        signalName: "exit"
    }

    TestCase {
        name: "InfieldSidePanel"
        when: windowShown

        property QtObject camera: null
        property QtObject model: null

        function init() {
            camera = createTemporaryObject(cameraComponent, root, {
                cameraStatus: Camera.Connected, serialNumber: "21ALM0001", modelName: "Yarvo Alpha M" });
            model = camera.infieldCalibrationModel;
            yarvo.cameras = [camera];
            yarvo.primaryCamera = camera;
            exitSpy.clear();
            // The content is loaded anew for the camera; positioners lay it out when it is drawn,
            // and clicks need the final positions.
            waitForRendering(panel);
        }

        function cleanup() {
            yarvo.primaryCamera = null;
            yarvo.cameras = [];
        }

        function item(name) {
            var found = findChild(panel, name);
            verify(found !== null, name);
            return found;
        }

        function shown(name) {
            return item(name).visible;
        }

        function setResult(truenesses, average, maximum) {
            model.captureCount = truenesses.length;
            model.correctionResult = createTemporaryObject(resultComponent, root, {
                captureTruenessErrors: truenesses, averageTruenessError: average, maximumTruenessError: maximum });
        }

        function emphasised(text) {
            return "<span style='color: " + Style.sidePanelEmphasisTextColor + "'>" + text + "</span>";
        }

        function test_leavingWithoutCapturesResetsEveryCamerasWizard() {
            var other = createTemporaryObject(cameraComponent, root, { cameraStatus: Camera.Available });
            yarvo.cameras = [camera, other];
            panel.requestExit();
            compare(exitSpy.count, 1);
            compare(model.resetWizardCalls, 1);
            compare(other.infieldCalibrationModel.resetWizardCalls, 1);
        }

        function test_leavingWithCapturesAsksFirst() {
            model.captureCount = 2;
            var dialog = item("infieldExitDialog");
            panel.requestExit();
            compare(exitSpy.count, 0);
            verify(dialog.visible);
            compare(dialog.text, "Exiting will clear the measurements done so far. Are you sure you want to exit?");
            dialog.close();
            compare(model.resetWizardCalls, 0);
            dialog.yes();
            compare(exitSpy.count, 1);
            compare(model.resetWizardCalls, 1);
        }

        function test_titleCloseButtonRequestsExit() {
            mouseClick(item("titleExitButton"));
            compare(exitSpy.count, 1);
        }

        function test_busyCameraOrModelDisablesTheSections_data() {
            return [
                { tag: "available", status: Camera.Available, cameraBusy: false },
                { tag: "connected", status: Camera.Connected, cameraBusy: false },
                { tag: "fw required", status: Camera.FirmwareUpdateRequired, cameraBusy: false },
                { tag: "inaccessible", status: Camera.Inaccessible, cameraBusy: false },
                { tag: "fw in progress", status: Camera.FirmwareUpdateInProgress, cameraBusy: true },
                { tag: "connecting", status: Camera.Connecting, cameraBusy: true },
                { tag: "disconnecting", status: Camera.Disconnecting, cameraBusy: true },
                { tag: "busy", status: Camera.Busy, cameraBusy: true },
                { tag: "disappeared", status: Camera.Disappeared, cameraBusy: true },
                { tag: "capturing", status: Camera.Connected, capturing: true, cameraBusy: true },
                { tag: "model busy", status: Camera.Connected, modelBusy: true, cameraBusy: false }
            ];
        }

        function test_busyCameraOrModelDisablesTheSections(data) {
            camera.cameraStatus = data.status;
            camera.capturing = data.capturing === true;
            model.isBusy = data.modelBusy === true;
            compare(panel.cameraIsBusy, data.cameraBusy);
            var enabled = !data.cameraBusy && data.modelBusy !== true;
            compare(item("infieldCameras").enabled, enabled);
            compare(item("infieldCaptureWizard").enabled, enabled);
            compare(shown("infieldCaptureWizard"), data.status === Camera.Connected);
        }

        function test_aboutSection() {
            compare(item("infieldAboutText").text,
                    "Infield correction is a maintenance tool designed to verify and correct the dimension trueness of Yarvo cameras.");
            compare(item("infieldMoreInformationButton").toolTipText,
                    "Click to open https://support.yarvo.invalid/latest/academy/camera/infield-correction.html");
        }

        function test_cameraSectionShowsTheCorrectionAndTheReset() {
            var status = item("infieldResetStatus");
            var stamp = item("infieldLastCorrection");
            verify(!status.visible);
            compare(stamp.text, "No infield correction saved on the camera.");
            model.lastCorrectionTimeStamp = "2024-03-05 14:07:09 CET";
            compare(stamp.text, "Last correction: 2024-03-05 14:07:09 CET");

            model.state = InfieldCorrectionModel.Resetting;
            verify(status.visible);
            compare(status.text, "Resetting correction...");
            verify(!stamp.visible);

            model.state = InfieldCorrectionModel.ResetFail;
            model.errorMessage = "Failed to reset the camera correction.";
            compare(status.text, "Failed to reset the camera correction.");
            verify(Qt.colorEqual(status.color, Style.sidePanelErrorTextColor));
            verify(stamp.visible);

            camera.cameraStatus = Camera.Available;
            verify(!status.visible);
            verify(!stamp.visible);

            camera.cameraStatus = Camera.Connected;
            item("infieldCameras").reset();
            compare(model.operations, ["reset"]);
        }

        function test_wizardShowsWhatEachStateNeeds_data() {
            var I = InfieldCorrectionModel;
            return [
                { tag: "idle", state: I.Idle, captures: 0, shown: ["captureCountLine", "placementHint"] },
                { tag: "reset success", state: I.ResetSuccess, captures: 0, shown: ["captureCountLine", "placementHint"] },
                { tag: "capturing", state: I.Capturing, captures: 1, shown: ["capturingLine"] },
                { tag: "capture success", state: I.CaptureSuccess, captures: 1,
                  shown: ["captureCountLine", "cameraMetrics", "expectedMetrics", "saveCorrectionButton"], saveEnabled: true },
                { tag: "capture fail, none", state: I.CaptureFail, captures: 0,
                  shown: ["infieldErrorLine", "captureCountLine", "placementHint"] },
                { tag: "capture fail, earlier", state: I.CaptureFail, captures: 2,
                  shown: ["infieldErrorLine", "captureCountLine", "cameraMetrics", "expectedMetrics", "saveCorrectionButton"],
                  saveEnabled: true },
                { tag: "saving", state: I.Saving, captures: 1,
                  shown: ["captureCountLine", "cameraMetrics", "expectedMetrics", "saveCorrectionButton"], saveEnabled: false },
                { tag: "save success", state: I.SaveSuccess, captures: 1,
                  shown: ["captureCountLine", "cameraMetrics", "expectedMetrics", "saveCorrectionButton", "savedContent"],
                  saveEnabled: false, captureDisabled: true },
                { tag: "save fail", state: I.SaveFail, captures: 1,
                  shown: ["infieldErrorLine", "captureCountLine", "cameraMetrics", "expectedMetrics", "saveCorrectionButton"],
                  saveEnabled: true }
            ];
        }

        function test_wizardShowsWhatEachStateNeeds(data) {
            if (data.captures > 0)
                setResult(data.captures === 1 ? [0.5] : [0.5, 0.7], 0.6, 0.7);
            model.state = data.state;
            var names = ["infieldErrorLine", "captureCountLine", "capturingLine", "placementHint", "cameraMetrics",
                         "expectedMetrics", "saveCorrectionButton", "savedContent"];
            for (var i = 0; i < names.length; ++i)
                compare(shown(names[i]), data.shown.indexOf(names[i]) >= 0, names[i]);
            if (data.saveEnabled !== undefined)
                compare(item("saveCorrectionButton").enabled, data.saveEnabled);
            compare(item("captureAndMeasureButton").enabled, data.captureDisabled !== true);
        }

        function test_countAndHintTexts() {
            compare(item("captureCountLine").text,
                    "No captures done.<br> We recommend multiple captures with different board positions.");
            compare(item("placementHint").text,
                    "Please place the Yarvo calibration board and click the \"Capture & Measure\" button.");
            setResult([0.5, 0.7, 0.9], 0.7, 0.9);
            compare(item("captureCountLine").text, "Number of captures: " + emphasised("3")
                    + "<br> We recommend multiple captures with different board positions.");
        }

        function test_metricsOfSeveralCaptures() {
            setResult([1.25, 2.5, 2.5], 2.0833332538604736, 2.5);
            model.state = InfieldCorrectionModel.CaptureSuccess;
            var current = item("currentTruenessLine");
            compare(current.text, "Current trueness error: " + emphasised("2.50&nbsp;%") + "<br>");
            compare(current.toolTipText, "This is the local dimension trueness error for the last capture.\n\n"
                    + "Trueness errors for previous captures:\nCapture 1: 1.25 %\nCapture 2: 2.50 %");
            compare(item("truenessLineAverage").text, "Average trueness error: " + emphasised("2.08&nbsp;%"));
            compare(item("truenessLineMaximum").text, "Maximum trueness error: " + emphasised("2.50&nbsp;%"));
            compare(item("truenessLineAverage").toolTipText,
                    "This is the average of the local dimension trueness errors for the 3 captures done so far");
            compare(item("truenessLineMaximum").toolTipText,
                    "This is the maximum of the local dimension trueness errors for the 3 captures done so far");
            compare(item("expectedMetrics").text,
                    emphasised("<span style='font-size: 13px'>Expected Post-Correction Metrics:</span>")
                    + "<br>Dimension trueness error: " + emphasised("0.12&nbsp;%") + " or less"
                    + "<br>Optimized workspace (depth): " + emphasised("300 - 1450&nbsp;mm"));
        }

        function test_oneCaptureHasNoSummaryAndNoPreviousCaptures() {
            setResult([0.456], 0.456, 0.456);
            model.state = InfieldCorrectionModel.CaptureSuccess;
            compare(item("currentTruenessLine").text, "Current trueness error: " + emphasised("0.46&nbsp;%") + "<br>");
            compare(item("currentTruenessLine").toolTipText, "This is the local dimension trueness error for the last capture");
            compare(findChild(panel, "truenessLineAverage"), null);
            compare(findChild(panel, "truenessLineMaximum"), null);
        }

        function test_captureButtonAndF5Capture() {
            mouseClick(item("captureAndMeasureButton"));
            compare(model.operations, ["capture"]);
            // Shortcuts reach only the active window; on a loaded machine activation can lag the show.
            panel.forceActiveFocus();
            tryVerify(function() { return Qt.application.state === Qt.ApplicationActive; }, 5000);
            keyClick(Qt.Key_F5);
            compare(model.operations, ["capture", "capture"]);
            // Not while busy, nor after saving.
            model.isBusy = true;
            keyClick(Qt.Key_F5);
            model.isBusy = false;
            setResult([0.5], 0.5, 0.5);
            model.state = InfieldCorrectionModel.SaveSuccess;
            keyClick(Qt.Key_F5);
            compare(model.operations, ["capture", "capture"]);
        }

        function test_saveRestartAndClose() {
            setResult([0.5], 0.5, 0.5);
            model.state = InfieldCorrectionModel.CaptureSuccess;
            mouseClick(item("saveCorrectionButton"));
            compare(model.operations, ["save"]);
            model.state = InfieldCorrectionModel.SaveSuccess;
            mouseClick(item("restartToolButton"));
            compare(model.operations, ["save", "resetWizard"]);
            compare(exitSpy.count, 0);
            model.state = InfieldCorrectionModel.SaveSuccess;
            mouseClick(item("closeToolButton"));
            compare(exitSpy.count, 1);
            // The button's own reset, then the panel's reset of every camera on leaving.
            compare(model.operations, ["save", "resetWizard", "resetWizard", "resetWizard"]);
        }

        function test_clearMeasurementsAsksFirst() {
            var dialog = item("clearMeasurementsDialog");
            compare(dialog.text, "Do you want to clear the measurements captured so far?");
            dialog.yes();
            compare(model.operations, ["resetWizard"]);
        }

        function test_noCameraUnloadsTheContent() {
            setResult([0.5, 0.6], 0.55, 0.6);
            model.state = InfieldCorrectionModel.CaptureSuccess;
            yarvo.primaryCamera = null;
            compare(item("infieldContent").item, null);
            yarvo.primaryCamera = camera;
            verify(shown("infieldCaptureWizard"));
        }
    }
}
