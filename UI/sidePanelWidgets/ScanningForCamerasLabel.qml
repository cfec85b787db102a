import QtQuick 2.11
import "../widgets/layout"

// The dots cycle while visible; the hidden ones keep the line's width.
SidePanelLabel {
    id: root

    property int numDots: 1
    property int maxDots: 3

    width: parent ? parent.width : 0
    text: "Scanning for connected cameras" + ".".repeat(numDots)
          + "<font color='transparent'>" + ".".repeat(maxDots - numDots) + "</font>"

    Timer {
        interval: 750
        repeat: true
        running: root.visible
        onTriggered: root.numDots = 1 + root.numDots % root.maxDots
    }
}
