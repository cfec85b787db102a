import QtQuick 2.11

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

    function resetWizard() { ++resetWizardCalls; }
}
