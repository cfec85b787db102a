import QtQuick 2.11

// Stand-in for the context property "yarvo" (the camera-facing application object).
QtObject {
    property var cameras: []
    property QtObject primaryCamera: null
    readonly property bool hasCameras: cameras.length > 0
    property QtObject computeDevice: null
    property QtObject frameView2D: QtObject { property QtObject currentFrame: null }
    property QtObject frameView3D: MockFrameView3D {}
    property QtObject currentFrameView: frameView3D
    property bool scanningForCameras: false
    property bool hasScannedForCamerasAtLeastOnce: false
    property bool camerasYmlPresent: false
    property string camerasYmlDescription: ""

    property int scanRequests: 0
    property var openedFiles: []

    signal error(string error)
    signal requestResetViewportCamera()

    function triggerNewScanForCameras() {
        ++scanRequests;
        hasScannedForCamerasAtLeastOnce = false;
    }

    // As the application object does: exactly one file, or an error.
    function openFiles(urls, reset3DView) {
        if (urls.length !== 1)
            error("You can only open one file at once.");
        else
            openedFiles = openedFiles.concat([String(urls[0])]);
    }
}
