import QtQuick 2.11

SaveFileDialog {
    title: "Export"
    frameView: yarvo.currentFrameView
    nameFilters: subject ? subject.exportFrameNameFilters() : []
    onAccepted: withSubject(function(frame) { frame.save(fileUrl, selectedNameFilter); })
}
