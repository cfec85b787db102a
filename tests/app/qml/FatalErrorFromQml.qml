import QtQuick 2.11
import QtQuick.Window 2.11

Window {
    visible: true
    width: 320
    height: 240

    Timer { interval: 300; running: true; onTriggered: studio.fatalError("stopped by QML") }
}
