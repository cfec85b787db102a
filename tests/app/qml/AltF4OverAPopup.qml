import QtQuick 2.11
import QtTest 1.2
import "qrc:/UI"

// The program's own window with a modal popup holding the keyboard, then Alt+F4 pressed on it.
// The popup is the last argument: "about" (opened from the Help menu) or "error". A program that
// is still running 40 s later ends through the fatal path.
Studio {
    id: window

    readonly property string popup: Qt.application.arguments[Qt.application.arguments.length - 1]
    property bool altF4Pressed: false

    function aboutEntry() {
        var help = menuBar.menuAt(menuBar.count - 1);
        for (var i = 0; i < help.count; ++i) {
            if (help.itemAt(i).text === "About Yarvo Studio")
                return help.itemAt(i);
        }
        return null;
    }

    // The pointer goes there first, as a user's does.
    function click(item) {
        input.mouseMove(item, item.width / 2, item.height / 2, -1, Qt.NoButton);
        input.mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, -1);
    }

    // The popups start the keyboard on their OK button.
    function popupHoldsTheKeyboard() {
        return activeFocusItem !== null && activeFocusItem.text === "OK";
    }

    TestEvent {
        id: input
    }

    Timer {
        interval: 1000
        running: true
        onTriggered: {
            window.requestActivate();
            if (window.popup === "error")
                window.showError("Something went wrong.");
            else
                window.click(window.menuBar.itemAt(window.menuBar.count - 1));
            step.start();
        }
    }

    // Steps once the window shows what the last one did.
    Timer {
        id: step
        interval: 100
        repeat: true
        onTriggered: {
            if (!window.active || window.altF4Pressed)
                return;
            var about = window.aboutEntry();
            if (window.popup === "about" && !window.popupHoldsTheKeyboard() && about.menu.opened) {
                window.click(about);
            } else if (window.popupHoldsTheKeyboard()) {
                window.altF4Pressed = true;
                input.keyClick(Qt.Key_F4, Qt.AltModifier, -1);
            }
        }
    }

    Timer {
        interval: 40000
        running: true
        onTriggered: studio.fatalError(window.altF4Pressed ? "Alt+F4 did not quit" : "no popup held the keyboard")
    }
}
