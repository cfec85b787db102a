import QtQuick 2.11

SaveFileDialog {
    title: "Save Color Image"
    frameView: yarvo.currentFrameView
    nameFilters: subject ? subject.saveColorImageNameFilters() : []
    onAccepted: withSubject(function(frame) { frame.saveColorImage(fileUrl, selectedNameFilter); })
}
