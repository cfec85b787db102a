import QtQuick 2.11
import "qrc:/UI"

// The program's own window, ended by a fatal error while it is shown.
Studio {
    Timer { interval: 1500; running: true; onTriggered: studio.fatalError("stopped in the main window") }
}
