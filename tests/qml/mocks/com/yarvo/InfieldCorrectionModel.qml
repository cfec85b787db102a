import QtQuick 2.11

// Stand-in for a camera's infield-correction wizard: its states and figures, and the
// operations the QML invokes, recorded in order.
QtObject {
    enum State {
        Idle, Capturing, CaptureSuccess, CaptureFail, Resetting, ResetSuccess, ResetFail, Saving,
        SaveSuccess, SaveFail
    }

    property int state: 0
    property string errorMessage: ""
    property string lastCorrectionTimeStamp: ""
    property int captureCount: 0
    property bool isBusy: false
    property QtObject correctionResult: null
    property int resetWizardCalls: 0
    property var operations: []

    function resetWizard() {
        ++resetWizardCalls;
        operations = operations.concat(["resetWizard"]);
    }
    function captureAndCalculateCorrection() { operations = operations.concat(["capture"]); }
    function saveCorrectionToCamera() { operations = operations.concat(["save"]); }
    function resetCameraCorrection() { operations = operations.concat(["reset"]); }
}
