import QtQuick 2.11
import QtQuick.Dialogs 1.3

// Non-modal, starts in the home folder, and reopens with the name filter the user picked last.
FileDialog {
    id: dialog

    property string userSelectedNameFilter: ""

    modality: Qt.NonModal
    folder: shortcuts.home

    onSelectedNameFilterChanged: {
        if (visible)
            userSelectedNameFilter = selectedNameFilter;
    }
    onVisibleChanged: {
        if (visible && userSelectedNameFilter !== "")
            selectNameFilter(userSelectedNameFilter);
    }
}
