import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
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
    readonly property real lineWidth: Style.thinLineWidth(Screen.devicePixelRatio)

    function binsOf(histogram) {
        return histogram ? histogram.bins : 1;
    }

    // The height of the bin's bar; an image without pixels has no counts at all, so no bars. Bars
    // beyond the bins of a histogram just shown are asked once more before the repeater drops them.
    function barHeight(bin) {
        if (histogram === null || bin >= histogram.bins || histogram.maxCount === 0)
            return 0;
        return Math.round(histogram.count(bin) / histogram.maxCount * areaHeight);
    }

    // The bin under x in the drawing area, clamped to the histogram.
    function binAt(x) {
        return Math.floor(Util.clamp(x / areaWidth * bins, 0, bins - 1));
    }

    width: frame.width
    height: frame.height + 4 + 5 + 22

    Rectangle {
        id: frame
        objectName: "histogramFrame"
        width: chart.areaWidth + 2 * border.width
        height: chart.areaHeight + 2 * border.width
        color: chart.panel.selectionValid ? Style.histogramUnselectedRegionBackgroundColor : Style.histogramBackgroundColor
        border.width: chart.lineWidth
        border.color: Style.histogramBorderColor

        // Drawn with items, not a Canvas: below UI scale 1 a Canvas shrinks its image with the scale
        // but its painter never scales down, so everything came out too large and cut off.
        Item {
            id: drawingArea
            x: frame.border.width
            y: frame.border.width
            width: chart.areaWidth
            height: chart.areaHeight
            visible: chart.histogram !== null

            Rectangle {
                visible: chart.panel.selectionValid
                x: chart.barWidth * chart.panel.firstSelectedBin
                width: chart.barWidth * (chart.panel.lastSelectedBin - chart.panel.firstSelectedBin + 1)
                height: drawingArea.height
                color: Style.histogramSelectedRegionBackgroundColor
            }

            // The selection's edges, where it does not end at an end of the chart.
            Rectangle {
                visible: chart.panel.selectionValid && chart.panel.firstSelectedBin !== chart.panel.lastSelectedBin
                         && chart.panel.firstSelectedBin !== 0
                x: chart.barWidth * chart.panel.firstSelectedBin
                width: chart.lineWidth
                height: drawingArea.height
                color: Style.histogramSelectedRegionBorderColor
            }
            Rectangle {
                visible: chart.panel.selectionValid && chart.panel.firstSelectedBin !== chart.panel.lastSelectedBin
                         && chart.panel.lastSelectedBin !== chart.bins - 1
                x: chart.barWidth * (chart.panel.lastSelectedBin + 1) - width
                width: chart.lineWidth
                height: drawingArea.height
                color: Style.histogramSelectedRegionBorderColor
            }

            Repeater {
                model: chart.histogram !== null ? chart.bins : 0

                Rectangle {
                    readonly property bool selected: chart.panel.firstSelectedBin <= index && index <= chart.panel.lastSelectedBin

                    x: index * chart.barWidth
                    y: drawingArea.height - height
                    width: chart.barWidth
                    height: chart.barHeight(index)
                    color: selected ? Style.histogramSelectedBinColor
                         : chart.panel.selectionValid ? Style.histogramUnselectedBinColor : Style.histogramBinColor
                }
            }
        }
    }

    Repeater {
        model: chart.intervals + 1

        Item {
            x: frame.x + frame.border.width + index * chart.areaWidth / chart.intervals + (chart.linear ? chart.barWidth / 2 : 0)
            y: frame.height + 4

            Rectangle {
                width: chart.lineWidth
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

        x: frame.x + frame.border.width - margin
        y: frame.y + frame.border.width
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
