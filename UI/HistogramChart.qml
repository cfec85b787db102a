import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "Util.js" as Util

// The bars of the histogram panel's histogram with their axis; dragging selects a range of bins.
Item {
    id: chart

    property Item panel: null
    property real availableWidth: 0

    readonly property QtObject histogram: panel.histogram
    readonly property int bins: binsOf(histogram)
    readonly property int maxBins: panel.frame === null ? bins
        : Math.max(binsOf(panel.frame.linearHistogram), binsOf(panel.frame.logarithmicHistogram))
    readonly property real fullWidth: Math.max(maxBins, Math.min(3 * maxBins, availableWidth))
    readonly property int barWidth: Math.floor(fullWidth / bins)
    readonly property int areaWidth: bins * barWidth
    readonly property int areaHeight: 110
    readonly property bool linear: panel.mode === HistogramPanel.Linear
    readonly property int intervals: linear ? 8 : 9
    // Everything the drawing depends on; a change repaints it.
    readonly property var drawingState: [histogram, panel.firstSelectedBin, panel.lastSelectedBin, panel.selectionValid,
                                         panel.visible, areaWidth]

    function binsOf(histogram) {
        return histogram ? histogram.bins : 1;
    }

    // The bin under x in the drawing area, clamped to the histogram.
    function binAt(x) {
        return Math.floor(Util.clamp(x / areaWidth * bins, 0, bins - 1));
    }

    width: frame.width
    height: frame.height + 4 + 5 + 22
    onDrawingStateChanged: canvas.requestPaint()

    Rectangle {
        id: frame
        objectName: "histogramFrame"
        width: chart.areaWidth + 2
        height: chart.areaHeight + 2
        color: chart.panel.selectionValid ? Style.histogramUnselectedRegionBackgroundColor : Style.histogramBackgroundColor
        border.width: 1
        border.color: Style.histogramBorderColor

        Canvas {
            id: canvas
            objectName: "histogramCanvas"
            x: 1
            y: 1
            width: chart.areaWidth
            height: chart.areaHeight

            onPaint: {
                var context = getContext("2d");
                context.clearRect(0, 0, width, height);
                var histogram = chart.histogram;
                if (histogram === null)
                    return;
                var bins = histogram.bins;
                var columnWidth = width / bins;
                var first = chart.panel.firstSelectedBin;
                var last = chart.panel.lastSelectedBin;
                var valid = chart.panel.selectionValid;
                if (valid) {
                    context.fillStyle = Style.histogramSelectedRegionBackgroundColor;
                    context.fillRect(columnWidth * first, 0, columnWidth * (last - first + 1), height);
                    if (first !== last) {
                        context.fillStyle = Style.histogramSelectedRegionBorderColor;
                        if (first !== 0)
                            context.fillRect(columnWidth * first, 0, 1, height);
                        if (last !== bins - 1)
                            context.fillRect(columnWidth * (last + 1) - 1, 0, 1, height);
                    }
                }
                // An image without pixels has no counts at all: no bars.
                var maxCount = histogram.maxCount;
                for (var i = 0; i < bins; ++i) {
                    var barHeight = maxCount > 0 ? Math.round(histogram.count(i) / maxCount * height) : 0;
                    context.fillStyle = first <= i && i <= last ? Style.histogramSelectedBinColor
                                      : valid ? Style.histogramUnselectedBinColor : Style.histogramBinColor;
                    context.fillRect(i * columnWidth, height - barHeight, columnWidth, barHeight);
                }
            }
        }
    }

    Repeater {
        model: chart.intervals + 1

        Item {
            x: 1 + frame.x + index * chart.areaWidth / chart.intervals + (chart.linear ? chart.barWidth / 2 : 0)
            y: frame.height + 4

            Rectangle {
                width: 1
                height: 5
                color: Style.histogramTickColor
            }

            QC.Label {
                objectName: "histogramAxisLabel"
                x: -width / 2
                y: 12 - height / 2 + 5
                text: chart.histogram ? chart.histogram.binRangeBegin(Math.floor(index * chart.bins / chart.intervals)) : ""
                color: Style.histogramTickColor
                font: Style.fontSmall
            }
        }
    }

    MouseArea {
        id: selectionArea
        objectName: "histogramSelectionArea"

        property bool hadValidSelection: false
        property bool selecting: false
        property bool dragging: false
        property real pressX: 0

        // Wider than the bars, so that a drag may start beside the chart.
        readonly property real margin: 25

        x: frame.x + 1 - margin
        y: frame.y + 1
        width: chart.areaWidth + 2 * margin
        height: chart.areaHeight
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        onPressed: {
            hadValidSelection = chart.panel.selectionValid;
            if (mouse.button === Qt.LeftButton) {
                chart.panel.forceActiveFocus();
                pressX = mouse.x;
                selecting = true;
                dragging = false;
            }
        }
        onPositionChanged: {
            if (Math.abs(mouse.x - pressX) >= 2)
                dragging = true;
            if (!selecting || !(mouse.buttons & Qt.LeftButton))
                return;
            var left = Math.min(pressX, mouse.x) - margin;
            var right = Math.max(pressX, mouse.x) - margin;
            if (right < 0 || left >= chart.areaWidth)
                chart.panel.clearSelection();
            else if (!hadValidSelection || dragging)
                chart.panel.selectBins(chart.binAt(left), chart.binAt(right));
        }
        onReleased: {
            // A plain click clears a selection.
            if (selecting && !dragging && hadValidSelection)
                chart.panel.clearSelection();
            selecting = false;
            dragging = false;
        }
        onClicked: {
            if (mouse.button === Qt.RightButton)
                chart.panel.clearSelection();
        }
    }
}
