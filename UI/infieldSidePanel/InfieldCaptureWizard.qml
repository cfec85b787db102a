import QtQuick 2.11
import QtQuick.Dialogs 1.3
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util
import "../theme"
import "../widgets/layout"

// Capturing the calibration board, the figures of the captures, and saving the correction.
SidePanelSection {
    id: root

    property QtObject model: null
    readonly property int modelState: model !== null ? model.state : InfieldCorrectionModel.Idle
    readonly property bool measurementsSaved: modelState === InfieldCorrectionModel.SaveSuccess
    readonly property bool capturing: modelState === InfieldCorrectionModel.Capturing
    readonly property int captureCount: model !== null ? model.captureCount : 0
    readonly property bool hasCaptures: captureCount !== 0
    readonly property QtObject result: model !== null ? model.correctionResult : null
    readonly property var truenessErrors: result !== null ? result.captureTruenessErrors : []
    readonly property bool showMetrics: !capturing && hasCaptures

    signal exit()

    function concatLines() {
        var lines = [];
        for (var i = 0; i < arguments.length; ++i) {
            if (arguments[i] !== "")
                lines.push(arguments[i]);
        }
        return lines.join("<br>");
    }

    function styledText(text, style) {
        return "<span style='" + style + "'>" + text + "</span>";
    }

    function coloredText(text, color) {
        return styledText(text, "color: " + color);
    }

    function emphasised(text) {
        return coloredText(text, Style.sidePanelEmphasisTextColor);
    }

    function subHeader(text) {
        return emphasised(styledText(text, "font-size: 13px"));
    }

    function formatNumber(value, digits) {
        return Number(value).toFixed(digits);
    }

    function formatPercentage(value) {
        return emphasised(formatNumber(value, 2) + "&nbsp;%");
    }

    function currentTruenessToolTip() {
        var text = "This is the local dimension trueness error for the last capture";
        if (captureCount <= 1)
            return text;
        var previous = [];
        for (var i = 0; i < truenessErrors.length - 1; ++i)
            previous.push("Capture " + (i + 1) + ": " + formatNumber(truenessErrors[i], 2) + " %");
        return text + ".\n\nTrueness errors for previous captures:\n" + previous.join("\n");
    }

    function summaryToolTip(label) {
        return "This is the " + label.toLowerCase() + " of the local dimension trueness errors "
                + "for the %1 captures done so far".arg(captureCount);
    }

    function captureAndMeasure() {
        if (model !== null)
            model.captureAndCalculateCorrection();
    }

    headerText: "Capture"
    headerMenu: Component {
        SidePanelMoreMenu {
            PanelMenuMenuItem {
                objectName: "clearMeasurementsMenuItem"
                text: "Clear Measurements"
                enabled: root.model !== null && !root.model.isBusy && root.hasCaptures
                onTriggered: clearDialog.open()
            }
        }
    }

    MessageDialog {
        id: clearDialog
        objectName: "clearMeasurementsDialog"
        title: "Clear Measurements"
        icon: StandardIcon.Information
        text: "Do you want to clear the measurements captured so far?"
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: {
            if (root.model !== null)
                root.model.resetWizard();
        }
    }

    Shortcut {
        id: captureShortcut
        sequence: "F5"
        enabled: root.visible && root.enabled && captureButton.enabled
        onActivated: root.captureAndMeasure()
    }

    Column {
        width: root.columnWidth
        spacing: Style.sidePanelVerticalContentSpacing
        bottomPadding: Style.sidePanelVerticalContentSpacing

        Button {
            id: captureButton
            objectName: "captureAndMeasureButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Capture & Measure"
            enabled: !root.measurementsSaved
            toolTipText: Util.toolTipTextWithShortcut(
                "Please place the calibration board in the scene, and then click this button to capture the board.",
                captureShortcut.sequence)
            onClicked: root.captureAndMeasure()
        }

        SidePanelLabel {
            objectName: "infieldErrorLine"
            width: parent.width
            visible: root.modelState === InfieldCorrectionModel.CaptureFail
                     || root.modelState === InfieldCorrectionModel.SaveFail
            text: root.model !== null ? root.model.errorMessage : ""
            color: Style.sidePanelErrorTextColor
        }

        SidePanelLabel {
            objectName: "captureCountLine"
            width: parent.width
            visible: !root.capturing
            textFormat: Text.RichText
            text: root.concatLines(root.hasCaptures ? "Number of captures: " + root.emphasised(root.captureCount)
                                                    : "No captures done.",
                                   " We recommend multiple captures with different board positions.")
        }

        SidePanelLabel {
            objectName: "capturingLine"
            width: parent.width
            visible: root.capturing
            text: "Capturing..."
        }

        SidePanelLabel {
            objectName: "placementHint"
            width: parent.width
            visible: root.modelState === InfieldCorrectionModel.Idle
                     || root.modelState === InfieldCorrectionModel.ResetSuccess
                     || (root.modelState === InfieldCorrectionModel.CaptureFail && !root.hasCaptures)
            text: "Please place the Yarvo calibration board and click the \"" + captureButton.text + "\" button."
        }

        Column {
            objectName: "cameraMetrics"
            width: parent.width
            visible: root.showMetrics

            SidePanelLabelWithToolTip {
                width: parent.width
                textFormat: Text.RichText
                text: root.subHeader("Camera Metrics:")
                toolTipText: "This shows the local dimension trueness error for the last capture, as well as the "
                             + "average and maximum for all the captures."
            }
            SidePanelLabelWithToolTip {
                objectName: "currentTruenessLine"
                width: parent.width
                textFormat: Text.RichText
                text: root.truenessErrors.length > 0
                      ? "Current trueness error: " + root.formatPercentage(root.truenessErrors[root.truenessErrors.length - 1]) + "<br>"
                      : ""
                toolTipText: root.currentTruenessToolTip()
            }
            Repeater {
                model: root.captureCount > 1 ? ["Average", "Maximum"] : []

                SidePanelLabelWithToolTip {
                    objectName: "truenessLine" + modelData
                    width: parent.width
                    textFormat: Text.RichText
                    text: modelData + " trueness error: " + root.formatPercentage(
                              root.result === null ? 0
                              : modelData === "Average" ? root.result.averageTruenessError : root.result.maximumTruenessError)
                    toolTipText: root.summaryToolTip(modelData)
                }
            }
        }

        SidePanelLabelWithToolTip {
            objectName: "expectedMetrics"
            width: parent.width
            visible: root.showMetrics && root.result !== null
            textFormat: Text.RichText
            text: root.result === null ? "" : root.concatLines(
                      root.subHeader("Expected Post-Correction Metrics:"),
                      "Dimension trueness error: "
                      + root.emphasised(root.formatNumber(root.result.expectedDimensionAccuracyError, 2) + "&nbsp;%")
                      + " or less",
                      "Optimized workspace (depth): "
                      + root.emphasised(root.formatNumber(root.result.expectedWorkspaceZMin, 0) + " - "
                                        + root.formatNumber(root.result.expectedWorkspaceZMax, 0) + "&nbsp;mm"))
            toolTipText: "This is an estimated upper limit on dimension trueness error, if you write this correction "
                         + "to the camera. The number is estimated for the specified optimized workspace depth (Z range), "
                         + "and for the majority of the field of view of the camera. Note that the error close to the "
                         + "distance(s) the in-field board was captured at is typically well below this estimate."
        }

        Button {
            objectName: "saveCorrectionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showMetrics
            enabled: !root.measurementsSaved && root.modelState !== InfieldCorrectionModel.Saving
            text: "Save Correction to Camera"
            toolTipText: "Saves the correction to the camera. The correction will be persisted on the camera, and "
                         + "will be used for future captures."
            onClicked: root.model.saveCorrectionToCamera()
        }

        Column {
            objectName: "savedContent"
            width: parent.width
            visible: root.measurementsSaved
            spacing: Style.sidePanelVerticalContentSpacing

            SidePanelLabel {
                width: parent.width
                text: "The correction was saved to the camera."
                color: Style.sidePanelSuccessTextColor
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.sidePanelVerticalContentSpacing

                Button {
                    objectName: "restartToolButton"
                    text: "Restart Tool"
                    toolTipText: "Restart the Infield Correction tool. You can then perform new measurements to verify "
                                 + "that the written camera correction gives good trueness metrics."
                    onClicked: root.model.resetWizard()
                }
                Button {
                    objectName: "closeToolButton"
                    text: "Close"
                    onClicked: {
                        root.model.resetWizard();
                        root.exit();
                    }
                }
            }
        }
    }
}
