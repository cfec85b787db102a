import QtQuick 2.11

FileDialogBase {
    title: selectExisting ? "Open" : "Save"
    nameFilters: ["Yarvo Data File (*.ydf)"]
    frameView: selectExisting ? null : yarvo.currentFrameView

    onAccepted: {
        if (selectExisting)
            studio.openFile(fileUrl);
        else
            withSubject(function(frame) { frame.save(fileUrl, selectedNameFilter); });
    }
}
