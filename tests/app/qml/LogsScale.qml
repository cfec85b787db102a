import QtQuick 2.11
import QtQuick.Window 2.11

Window {
    title: "Yarvo Studio"
    visible: true
    width: 320
    height: 240

    // Qt.quit() only works once the event loop runs, so it waits for the first timer tick.
    Timer {
        interval: 1
        running: true
        onTriggered: {
            console.log("scale=" + studio.scale)
            Qt.quit()
        }
    }
}
