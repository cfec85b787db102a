import QtQuick 2.11

SaveFileDialog {
    title: "Save Color Image"
    frameView: yarvo.currentFrameView
    nameFilters: frame ? frame.saveColorImageNameFilters() : []
    onAccepted: withFrame(function(frame) { frame.saveColorImage(fileUrl, selectedNameFilter); })
}
