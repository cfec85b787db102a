import QtQuick 2.11
import "/UI/Style.js" as Style

// Placeholder: the histograms of the frame come with the frame-information work.
Rectangle {
    property QtObject frame: null

    implicitHeight: 120
    color: Style.histogramBackgroundColor
}
