import QtQuick 2.11

FileDialogBase {
    title: selectExisting ? "Open" : "Save"
    nameFilters: ["Yarvo Data File (*.ydf)"]

    onAccepted: {
        if (selectExisting) {
            studio.openFile(fileUrl);
        } else {
            var frame = yarvo.currentFrameView ? yarvo.currentFrameView.currentFrame : null;
            if (frame)
                frame.save(fileUrl, selectedNameFilter);
        }
    }
}
