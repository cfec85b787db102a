import QtQuick 2.11
import QtTest 1.2
import "qrc:/UI/sidePanelWidgets"

Item {
    width: 300
    height: 100

    ScanningForCamerasLabel {
        id: label
    }

    TestCase {
        name: "ScanningForCamerasLabel"
        when: windowShown

        function test_dotsCycleAndKeepWidth() {
            // The cycle may have begun before the test runs: start from its first step.
            tryCompare(label, "numDots", 1, 3000);
            compare(label.text, "Scanning for connected cameras.<font color='transparent'>..</font>");
            tryCompare(label, "numDots", 2, 1500);
            tryCompare(label, "numDots", 3, 1500);
            compare(label.text, "Scanning for connected cameras...<font color='transparent'></font>");
            tryCompare(label, "numDots", 1, 3000);
        }

        function test_stopsWhileHidden() {
            label.visible = false;
            var dots = label.numDots;
            wait(1000);
            compare(label.numDots, dots);
            label.visible = true;
        }
    }
}
