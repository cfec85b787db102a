import QtQuick 2.11
import QtQuick.Window 2.11

// Reads what `studio` hands out while the window is being destroyed, as bindings may.
Window {
    visible: true
    width: 320
    height: 240

    Component.onDestruction: console.log("At close: update check status " + studio.softwareUpdate.status
                                         + ", licences " + (studio.licenses !== null)
                                         + ", system information " + (studio.systemInfo !== null))

    Timer { interval: 300; running: true; onTriggered: Qt.quit() }
}
