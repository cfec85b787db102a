import QtQuick 2.11
import QtQuick.Dialogs 1.3

// Non-modal, opens in the home folder, and reopens with the name filter the user picked last.
// A frame dialog names the view whose frame it acts on: that frame is taken when the dialog
// opens, so a capture or an open meanwhile cannot change what gets saved. Open it with open():
// the frame is taken before the dialog shows, since the shown dialog keeps the name filters it
// had then, and a frame dialog's filters come from its frame.
FileDialog {
    id: dialog

    property string userSelectedNameFilter: ""
    property var frameView: null
    property QtObject frame: null
    property bool frameWasBound: false

    // A failure to show in the error popup.
    signal failed(string message)

    // Runs action with the frame taken at opening, or reports why there is none.
    function withFrame(action) {
        if (frame !== null)
            action(frame);
        else
            failed(frameWasBound ? "The frame shown when the dialog was opened is no longer available. Nothing was saved."
                                 : "There is no frame to save.");
    }

    function open() {
        if (!visible) {
            frame = frameView ? frameView.currentFrame : null;
            frameWasBound = frame !== null;
        }
        visible = true;
    }

    modality: Qt.NonModal
    folder: shortcuts.home

    onSelectedNameFilterChanged: {
        if (visible)
            userSelectedNameFilter = selectedNameFilter;
    }
    onVisibleChanged: {
        if (!visible)
            return;
        // The widget dialog is made at the first opening and takes no folder set before it existed,
        // so the home folder is given again once it is shown.
        folder = shortcuts.home;
        if (userSelectedNameFilter !== "")
            selectNameFilter(userSelectedNameFilter);
    }
}
