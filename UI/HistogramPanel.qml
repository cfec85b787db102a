import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "Util.js" as Util
import "widgets/layout"

// Distribution of the colour image's intensities, linear (256 bins) or logarithmic (36 bins),
// with a selectable range of bins and the share of counts it covers.
FocusScope {
    id: root

    enum Mode { Linear, Logarithmic }

    property QtObject frame: null
    property int mode: HistogramPanel.Linear
    property int firstSelectedBin: -1
    property int lastSelectedBin: -1
    property string switchHistogramModeShortcut: "Shift+H"
    readonly property QtObject histogram: frame === null ? null
        : mode === HistogramPanel.Logarithmic ? frame.logarithmicHistogram : frame.linearHistogram
    readonly property bool selectionValid: isSelectionValid(histogram, firstSelectedBin, lastSelectedBin)

    function modeName(value) {
        if (value === HistogramPanel.Linear)
            return "Linear";
        if (value === HistogramPanel.Logarithmic)
            return "Logarithmic";
        studio.fatalError("Unknown histogram mode " + value);
        return "";
    }

    function clearSelection() {
        firstSelectedBin = -1;
        lastSelectedBin = -1;
    }

    function selectBins(first, last) {
        firstSelectedBin = first;
        lastSelectedBin = last;
    }

    // Valid when both ends are set and at least one bin between them can hold an intensity.
    function isSelectionValid(histogram, first, last) {
        if (histogram === null || first === -1 || last === -1)
            return false;
        for (var i = first; i <= last; ++i) {
            if (histogram.binDefined(i))
                return true;
        }
        return false;
    }

    function selectedRangeText() {
        var begin = histogram.binRangeBegin(firstSelectedBin);
        var end = histogram.binRangeEnd(lastSelectedBin);
        return begin === end ? String(begin) : begin + " - " + end;
    }

    function coveragePercent() {
        var sum = 0;
        for (var i = firstSelectedBin; i <= lastSelectedBin; ++i)
            sum += histogram.count(i);
        return (100 * sum / histogram.observations).toFixed(1);
    }

    implicitHeight: background.height
    onModeChanged: clearSelection()

    // A selection claims Escape before the window's shortcuts are asked for it.
    Keys.onShortcutOverride: event.accepted = event.key === Qt.Key_Escape && firstSelectedBin !== -1
    Keys.onEscapePressed: {
        if (firstSelectedBin !== -1)
            clearSelection();
        else
            event.accepted = false;
    }

    Rectangle {
        id: background
        width: root.width
        height: contentLoader.height + 20
        color: Style.histogramBackgroundColor

        Loader {
            id: contentLoader
            anchors.centerIn: parent
            active: root.frame !== null && root.visible
            sourceComponent: content
        }
    }

    Component {
        id: content

        Row {
            spacing: 25

            Column {
                width: 170
                spacing: 12

                PanelMenuButtonMenu {
                    objectName: "histogramModeButton"
                    width: 150
                    title: root.modeName(root.mode)
                    backgroundColor: Style.panelMenuBarPrimaryButtonBackgroundColor
                    color: Style.panelMenuBarPrimaryButtonTextColor
                    toolTipText: Util.toolTipTextWithShortcut("Switch between different modes for the histogram",
                                                              root.switchHistogramModeShortcut)

                    PanelMenuMenuItem {
                        objectName: "histogramLinearMenuItem"
                        text: root.modeName(HistogramPanel.Linear)
                        shortcut: root.mode !== HistogramPanel.Linear ? root.switchHistogramModeShortcut : ""
                        onTriggered: root.mode = HistogramPanel.Linear
                    }
                    PanelMenuMenuItem {
                        objectName: "histogramLogarithmicMenuItem"
                        text: root.modeName(HistogramPanel.Logarithmic)
                        shortcut: root.mode !== HistogramPanel.Logarithmic ? root.switchHistogramModeShortcut : ""
                        onTriggered: root.mode = HistogramPanel.Logarithmic
                    }
                }

                QC.Label {
                    objectName: "histogramAverageIntensity"
                    text: "Average intensity: " + root.frame.averageIntensity.toFixed(1)
                    color: Style.sidePanelTextColor
                    font: Style.fontSmall
                }

                QC.Label {
                    objectName: "histogramSelection"
                    visible: root.selectionValid
                    text: visible ? "Selected: " + root.selectedRangeText() + "\nCoverage: " + root.coveragePercent() + "%" : ""
                    color: Style.sidePanelTextColor
                    font: Style.fontSmall
                }
            }

            HistogramChart {
                panel: root
                availableWidth: root.width - 170 - 25 - 50
            }
        }
    }
}
