import QtQuick 2.11
import QtTest 1.2
import "qrc:/UI/widgets/layout"
import "qrc:/UI/sidePanelWidgets"
import "qrc:/UI/Style.js" as Style

Item {
    id: root
    width: 900
    height: 500

    // Read by SidePanelTabBar through the scope of the document that uses it.
    property bool capturing: false

    SidePanel {
        id: leftPanel
        x: 100
        height: parent.height
        expandedWidth: 230
        panelEnabled: false
    }

    SidePanel {
        id: rightPanel
        anchors.right: parent.right
        height: parent.height
        expandedWidth: Style.sidePanelExpandedWidth
        collapsedWidth: Style.sidePanelCollapsedWidth

        SidePanelSection {
            id: collapsedAtStart
            headerText: "Collapsed"
            collapsed: true
            collapsedContent: Component {
                Text {
                    objectName: "summary"
                    text: "summary"
                    height: 17
                }
            }

            Rectangle {
                width: parent.width
                height: 80
            }
        }

        SidePanelSection {
            id: tabSection
            headerText: "Tabs"

            SidePanelTabBar {
                id: tabBar
                model: [["2D", "Capture 2D images"], ["3D", "Capture 3D point clouds"]]
            }
        }
    }

    SidePanelVerticalDragger {
        id: dragger
        rightSidePanel: rightPanel
        leftSidePanel: leftPanel
    }

    SidePanelSectionButton {
        id: sectionButton
        width: 20
        height: 20
        source: "qrc:/UI/images/clear.svg"
    }

    SignalSpy {
        id: sectionButtonClicks
        target: sectionButton
        signalName: "clicked"
    }

    TestCase {
        name: "LayoutWidgets"
        when: windowShown

        function init() {
            rightPanel.panelEnabled = true;
            leftPanel.panelEnabled = false;
            root.capturing = false;
        }

        function contentOf(section) {
            return findChild(section, "sidePanelSectionContent");
        }

        function dragHandle(dx, release) {
            var handle = findChild(dragger, "sidePanelVerticalDraggerHandle");
            mousePress(handle, 7, 100);
            var steps = 10;
            for (var i = 1; i <= steps; ++i)
                mouseMove(handle, 7 + dx * i / steps - handle.x, 100);
            if (release)
                mouseRelease(handle, 7, 100);
            return handle;
        }

        function test_draggerClosesRightPanelOneStepRight() {
            dragHandle(180, false);
            verify(dragger.dragging);
            compare(dragger.stepsCurrentlyDragging, 1);
            verify(!rightPanel.panelEnabled);
            var handle = findChild(dragger, "sidePanelVerticalDraggerHandle");
            mouseRelease(handle, 7, 100);
            verify(!dragger.dragging);
            compare(dragger.stepsCurrentlyDragging, 0);
            compare(handle.x, 0);
            verify(!rightPanel.panelEnabled);
            tryCompare(dragger, "x", rightPanel.x - dragger.width / 2);
        }

        function test_draggerBackToStartRestoresPanels() {
            var handle = dragHandle(180, false);
            verify(!rightPanel.panelEnabled);
            for (var x = handle.x; x >= 0; x -= 20)
                mouseMove(handle, 7 + x - handle.x, 100);
            mouseMove(handle, 7 - handle.x, 100);
            compare(dragger.stepsCurrentlyDragging, 0);
            verify(rightPanel.panelEnabled);
            verify(!leftPanel.panelEnabled);
            mouseRelease(handle, 7, 100);
        }

        function test_draggerTwoStepsLeftOpensLeftPanel() {
            dragHandle(-340, true);
            verify(rightPanel.panelEnabled);
            verify(leftPanel.panelEnabled);
        }

        function test_draggerLeftReopensClosedRightPanelFirst() {
            rightPanel.panelEnabled = false;
            dragHandle(-180, true);
            verify(rightPanel.panelEnabled);
            verify(!leftPanel.panelEnabled);
        }

        function test_collapsedStripOpensPanel() {
            rightPanel.panelEnabled = false;
            compare(rightPanel.width, Style.sidePanelCollapsedWidth);
            mouseClick(rightPanel, 10, 200);
            verify(rightPanel.panelEnabled);
            compare(rightPanel.width, Style.sidePanelExpandedWidth);
        }

        function test_disabledPanelWithoutStripIgnoresClicks() {
            mouseClick(leftPanel, 5, 5);
            verify(!leftPanel.panelEnabled);
        }

        function test_sectionBuiltCollapsedDoesNotAnimate() {
            compare(contentOf(collapsedAtStart).height, 0);
            verify(findChild(collapsedAtStart, "summary") !== null);
            collapsedAtStart.expand();
            // Toggling later animates over the section's duration.
            verify(contentOf(collapsedAtStart).height < 80);
            tryCompare(contentOf(collapsedAtStart), "height", 80);
            compare(findChild(collapsedAtStart, "summary"), null);
            collapsedAtStart.collapse();
            tryCompare(contentOf(collapsedAtStart), "height", 0);
        }

        function test_headerClickTogglesSection() {
            var clickArea = findChild(tabSection, "sidePanelSectionHeaderClickArea");
            mouseClick(clickArea);
            verify(tabSection.collapsed);
            mouseClick(clickArea);
            verify(!tabSection.collapsed);
        }

        function test_tabBarDisabledWhileCapturing() {
            verify(tabBar.enabled);
            compare(tabBar.count, 2);
            root.capturing = true;
            verify(!tabBar.enabled);
        }

        function test_sectionButtonEmitsClicked() {
            sectionButtonClicks.clear();
            mouseClick(sectionButton);
            compare(sectionButtonClicks.count, 1);
            compare(sectionButton.opacity, 0.70);
        }
    }
}
