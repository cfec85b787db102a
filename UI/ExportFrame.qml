import QtQuick 2.11

SaveFileDialog {
    title: "Export"
    frameView: yarvo.currentFrameView
    nameFilters: frame ? frame.exportFrameNameFilters() : []
    onAccepted: withFrame(function(frame) { frame.save(fileUrl, selectedNameFilter); })
}
