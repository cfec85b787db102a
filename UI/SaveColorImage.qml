import QtQuick 2.11

SaveFileDialog {
    readonly property QtObject frame: yarvo.currentFrameView ? yarvo.currentFrameView.currentFrame : null

    title: "Save Color Image"
    nameFilters: frame ? frame.saveColorImageNameFilters() : []
    onAccepted: {
        if (frame)
            frame.saveColorImage(fileUrl, selectedNameFilter);
    }
}
