import QtQuick 2.11
import "qrc:/UI"

// The program's own window, left the way File > Exit and Alt+F4 leave it.
Studio {
    Timer { interval: 1500; running: true; onTriggered: quit() }
}
