import QtQuick 2.11

SaveFileDialog {
    readonly property QtObject frame: yarvo.currentFrameView ? yarvo.currentFrameView.currentFrame : null

    title: "Export"
    nameFilters: frame ? frame.exportFrameNameFilters() : []
    onAccepted: {
        if (frame)
            frame.save(fileUrl, selectedNameFilter);
    }
}
