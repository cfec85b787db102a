import QtQuick 2.11

// Hosts a dialog that the window offers only while `offered` holds, such as the export dialog while
// the frame shown can be exported. The window goes on changing while a non-modal dialog is open,
// so a dialog once shown stays loaded until it has hidden and its answer has been acted on: the
// dialog hides first and runs its accept or reject handlers right after, in the same turn of the
// event loop, and unloading it in between would drop the answer unseen.
// The loaded item names its dialog `dialog`, which has `showing` (it, or a question it asks before
// it shows, is shown) and `userSelectedNameFilter`; the filter the user picked last outlives an unload.
Loader {
    id: host

    property bool offered: false
    readonly property QtObject dialog: item ? item.dialog : null
    readonly property bool dialogShowing: dialog !== null && dialog.showing
    property bool held: false
    property string userSelectedNameFilter: ""

    function releaseUnlessShowing() {
        held = dialogShowing;
    }

    active: offered || held

    onDialogShowingChanged: {
        if (dialogShowing)
            held = true;
        else
            Qt.callLater(releaseUnlessShowing);
    }
    onLoaded: dialog.userSelectedNameFilter = userSelectedNameFilter

    Connections {
        target: host.dialog
        function onUserSelectedNameFilterChanged() {
            host.userSelectedNameFilter = host.dialog.userSelectedNameFilter;
        }
    }
}
