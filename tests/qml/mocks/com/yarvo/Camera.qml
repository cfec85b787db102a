import QtQuick 2.11

// Stand-in for the program's camera object: the enumerations, the properties the QML reads,
// and call counters for the operations it invokes.
QtObject {
    enum CameraStatus {
        Available, Busy, FirmwareUpdateRequired, FirmwareUpdateInProgress, Connecting, Connected,
        Inaccessible, Disconnecting, Disappeared
    }
    enum CaptureStatus { Idle, Single, Live, FindingSuggestedSettings }
    enum InaccessibleReason {
        InaccessibleReasonNone, IpNotInLocalSubnet, IpConflictWithAnotherCamera,
        IpConflictWithLocalNetworkAdapter, IpInMultipleLocalSubnets
    }

    property int cameraStatus: 0
    readonly property string cameraStatusString: [
        "Available", "Busy", "FirmwareUpdateRequired", "FirmwareUpdateInProgress", "Connecting",
        "Connected", "Inaccessible", "Disconnecting", "Disappeared"][cameraStatus]
    property bool capturing: false
    property bool liveModeOn: false
    property bool singleAcquisitionLiveModeOn: false
    property string serialNumber: ""
    property string modelName: ""
    property string networkIpv4Address: ""
    property int inaccessibleReason: 0
    property QtObject infieldCalibrationModel: InfieldCorrectionModel {}
    property QtObject settingsModel: null
    property QtObject settings2DModel: null
    property QtObject settings3DModel: null

    property int connectCalls: 0
    property int disconnectCalls: 0
    property int updateFirmwareCalls: 0
    property bool stoppingLiveMode: false
    property var operations: []

    signal firmwareUpdateProgress(real progressPercentage, string updateStageDescription)

    function connect() { ++connectCalls; }
    function disconnect() { ++disconnectCalls; }
    function updateFirmware() { ++updateFirmwareCalls; }
    function capture() { operations = operations.concat(["capture"]); }
    function suggestSettingsAndCapture() { operations = operations.concat(["suggest"]); }
    function startLive() { operations = operations.concat(["startLive"]); }
    function stopLive() { operations = operations.concat(["stopLive"]); }
    function setSettingsFromFrame(frame) { operations = operations.concat(["setSettingsFromFrame"]); }
}
