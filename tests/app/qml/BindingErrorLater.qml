import QtQuick 2.11
import QtQuick.Window 2.11

Window {
    title: "broken later"
    property var holder: ({ "item": { "size": 240 } })
    visible: true
    width: 320
    height: holder.item.size

    Timer { interval: 300; running: true; onTriggered: holder = null }
}
