import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

// The histogram panel over a frame with mock histograms of a 2 x 1 image.
Item {
    id: root
    width: 1000
    height: 300

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    Component {
        id: histogramComponent
        QtObject {
            property bool logarithmic: false
            property var counts: []
            readonly property int bins: logarithmic ? 36 : 256
            readonly property int observations: 6
            readonly property int maxCount: 3
            function count(i) { return counts[i] || 0; }
            function binRangeBegin(i) { return !logarithmic ? i : i < 4 ? 0 : Math.ceil(Math.pow(2, i * 0.25 - 1)); }
            function binRangeEnd(i) { return !logarithmic ? i : i < 4 ? 0 : binRangeBegin(i + 1) - 1; }
            function binDefined(i) { return !logarithmic || i === 0 || i === 4 || i === 8 || i === 10 || i >= 12; }
        }
    }

    Component {
        id: frameComponent
        Frame {}
    }

    HistogramPanel {
        id: panel
        width: root.width
        focus: true
    }

    TestCase {
        name: "HistogramPanel"
        when: windowShown

        function initTestCase() {
            var linearCounts = [];
            linearCounts[0] = 3; linearCounts[1] = 1; linearCounts[128] = 1; linearCounts[255] = 1;
            var logCounts = [];
            logCounts[0] = 3; logCounts[4] = 1; logCounts[32] = 1; logCounts[35] = 1;
            panel.frame = frameComponent.createObject(root, {
                averageIntensity: 64,
                linearHistogram: histogramComponent.createObject(root, { counts: linearCounts }),
                logarithmicHistogram: histogramComponent.createObject(root, { logarithmic: true, counts: logCounts })
            });
        }

        function init() {
            panel.mode = HistogramPanel.Linear;
            panel.clearSelection();
            panel.forceActiveFocus();
        }

        function labels(name) {
            var found = [];
            (function walk(node) {
                if (node.objectName === name && node.visible)
                    found.push(String(node.text));
                for (var i = 0; i < node.children.length; ++i)
                    walk(node.children[i]);
            })(panel);
            return found;
        }

        function test_axisLabelsAndAverage() {
            compare(labels("histogramAxisLabel"), ["0", "32", "64", "96", "128", "160", "192", "224", "256"]);
            compare(labels("histogramAverageIntensity"), ["Average intensity: 64.0"]);
            panel.mode = HistogramPanel.Logarithmic;
            compare(labels("histogramAxisLabel"), ["0", "1", "2", "4", "8", "16", "32", "64", "128", "256"]);
        }

        function test_selectionTexts() {
            panel.selectBins(10, 10);
            compare(labels("histogramSelection"), ["Selected: 10\nCoverage: 0.0%"]);
            panel.selectBins(0, 128);
            compare(labels("histogramSelection"), ["Selected: 0 - 128\nCoverage: 83.3%"]);

            // Logarithmic bins 5 to 7 hold no intensity: no valid selection, no label.
            panel.mode = HistogramPanel.Logarithmic;
            compare(panel.firstSelectedBin, -1);
            panel.selectBins(5, 7);
            compare(panel.selectionValid, false);
            compare(labels("histogramSelection"), []);
            panel.selectBins(32, 35);
            compare(labels("histogramSelection"), ["Selected: 128 - 255\nCoverage: 33.3%"]);
        }

        function test_mouseAndKeys() {
            var area = findChild(panel, "histogramSelectionArea");
            verify(area);
            waitForRendering(panel);
            // A drag over the first quarter of the bars selects bins from 0.
            var barsLeft = area.margin;
            mousePress(area, barsLeft + 1, 50);
            mouseMove(area, barsLeft + area.width / 8, 50);
            mouseRelease(area, barsLeft + area.width / 8, 50);
            compare(panel.firstSelectedBin, 0);
            verify(panel.lastSelectedBin > 0);
            verify(panel.selectionValid);

            // A plain click clears it, so do a right click and Escape.
            mouseClick(area, barsLeft + 100, 50);
            compare(panel.firstSelectedBin, -1);
            panel.selectBins(3, 9);
            mouseClick(area, barsLeft + 100, 50, Qt.RightButton);
            compare(panel.firstSelectedBin, -1);
            panel.selectBins(3, 9);
            keyClick(Qt.Key_Escape);
            compare(panel.lastSelectedBin, -1);

            // Shift+H switches to the other mode and clears the selection.
            panel.selectBins(3, 9);
            keyClick(Qt.Key_H, Qt.ShiftModifier);
            compare(panel.mode, HistogramPanel.Logarithmic);
            compare(panel.firstSelectedBin, -1);
            keyClick(Qt.Key_H, Qt.ShiftModifier);
            compare(panel.mode, HistogramPanel.Linear);
        }

        function test_unknownModeIsFatal() {
            studio.fatalErrors = [];
            panel.modeName(7);
            compare(studio.fatalErrors, ["Unknown histogram mode 7"]);
        }
    }
}
