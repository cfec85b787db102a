import QtQuick 2.11
import QtQuick.Dialogs 1.3

// Non-modal, opens in the home folder, and reopens with the name filter the user picked last.
// What a dialog acts on, its subject, is taken when the dialog opens: the main window stays usable
// while it is open, and a capture, an opened file or another camera chosen meanwhile must not
// change what an accepted dialog acts on. `liveSubject` names what the dialog would act on now (by
// default the current frame of `frameView`); open() takes it, and withSubject() acts on the taken
// subject while `subjectUsable` holds, else says why not through `failed`. The subject is taken
// before the dialog shows, since the shown dialog keeps the name filters it had then, and a frame
// dialog's filters come from its frame. Asked for again while shown, the dialog takes what it would
// act on now: it then acts on what the user asked for last.
FileDialog {
    id: dialog

    property string userSelectedNameFilter: ""
    property var frameView: null
    property QtObject liveSubject: frameView ? frameView.currentFrame : null
    // Null again once the taken subject is destroyed.
    property QtObject subject: null
    property bool subjectTaken: false
    property bool subjectUsable: subject !== null
    property string noSubjectMessage: "There is no frame to save."
    property string unusableSubjectMessage: "The frame shown when the dialog was opened is no longer available. Nothing was saved."
    // Whether the dialog asks the user now; a host keeps it while it does (DialogLoader).
    readonly property bool showing: visible

    // A failure to show in the error popup.
    signal failed(string message)

    // Runs action with the subject taken at opening, or reports why it cannot.
    function withSubject(action) {
        if (subjectUsable)
            action(subject);
        else
            failed(subjectTaken ? unusableSubjectMessage : noSubjectMessage);
    }

    function takeSubject() {
        subject = liveSubject;
        subjectTaken = subject !== null;
    }

    function open() {
        takeSubject();
        visible = true;
    }

    // For a dialog that took its subject earlier, before asking a question first.
    function openWithTakenSubject() {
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
