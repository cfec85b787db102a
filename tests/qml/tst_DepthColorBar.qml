import QtQuick 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

// The depth colour bar over a mock 3D view whose range holds floats, as the program's does.
Item {
    id: root
    width: 400
    height: 500

    MockFrameView3D {
        id: view
    }

    DepthViewZColorBar {
        id: bar
        height: root.height
        frameView: view
    }

    TestCase {
        name: "DepthColorBar"
        when: windowShown

        function setRange(min, max) {
            view.zRange = { min: Math.fround(min), max: Math.fround(max) };
        }

        // Top to bottom.
        function labels() {
            var column = findChild(bar, "colorBarLabels");
            var texts = [];
            for (var i = 0; i < column.children.length; ++i) {
                var label = column.children[i];
                if (label.position !== undefined)
                    texts[label.position] = label.label;
            }
            return texts;
        }

        function cleanup() {
            setRange(0, 0);
        }

        // The labels read the bounds as they were typed, not the floats' binary expansions.
        function test_labelsShowTheBoundsThatTheFloatsStandFor_data() {
            return [
                { tag: "hundredths at 1 m", min: 1094.6, max: 1094.65, top: "1094.6500 mm", bottom: "1094.6000 mm" },
                { tag: "hundredths at 5 m", min: 5000.01, max: 5000.05, top: "5000.0500 mm", bottom: "5000.0100 mm" },
                { tag: "a millimetre at 80 m", min: 80000.25, max: 80001.25, top: "80001.25 mm", bottom: "80000.25 mm" },
                { tag: "over half a metre", min: 412.5, max: 1033.25, top: "1033 mm", bottom: "413 mm" },
                { tag: "five millimetres", min: 900, max: 905, top: "905.00 mm", bottom: "900.00 mm" }
            ];
        }

        function test_labelsShowTheBoundsThatTheFloatsStandFor(data) {
            setRange(data.min, data.max);
            var texts = labels();
            compare(texts.length, bar.numTicks);
            compare(texts[0], data.top);
            compare(texts[bar.numTicks - 1], data.bottom);
        }

        // The bar is as wide as its widest label: wide labels widen it, narrower ones narrow it
        // again, so it does not go on covering the image.
        function test_barNarrowsWithItsLabels() {
            setRange(412.5, 1033.25);
            waitForRendering(bar);
            var narrow = bar.width;
            verify(narrow > 0);
            setRange(-99999.99, 99999.99);
            waitForRendering(bar);
            verify(bar.width > narrow, bar.width + " is wider than " + narrow);
            setRange(412.5, 1033.25);
            waitForRendering(bar);
            compare(bar.width, narrow);
        }
    }
}
