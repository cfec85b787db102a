import QtQuick 2.11
import QtQml 2.15

// Dragging it across the left edge of a side panel closes or opens the panels in steps of
// dragStepDistance: right closes the right panel, left opens it or else the left panel.
Item {
    id: root

    property Item rightSidePanel
    property Item leftSidePanel: null
    readonly property bool dragging: handleMouseArea.drag.active
    property int dragStepDistance: 150
    property int stepsCurrentlyDragging: 0
    property bool rightSidePanelInitialState: false
    property bool leftSidePanelInitialState: false

    function applySteps(steps) {
        if (steps === 0) {
            rightSidePanel.panelEnabled = rightSidePanelInitialState;
            if (leftSidePanel)
                leftSidePanel.panelEnabled = leftSidePanelInitialState;
        } else if (steps >= 1) {
            rightSidePanel.panelEnabled = false;
        } else if (!rightSidePanel.panelEnabled) {
            rightSidePanel.panelEnabled = true;
        } else if (leftSidePanel && rightSidePanelInitialState) {
            leftSidePanel.panelEnabled = true;
        }
    }

    width: 14
    height: parent ? parent.height : 0

    // Follows the panel's edge, but stays put while the panels change under a drag.
    Binding {
        target: root
        property: "x"
        value: root.rightSidePanel ? root.rightSidePanel.x - root.width / 2 : 0
        when: !root.dragging
        restoreMode: Binding.RestoreNone
    }

    onDraggingChanged: {
        if (dragging) {
            rightSidePanelInitialState = rightSidePanel ? rightSidePanel.panelEnabled : false;
            leftSidePanelInitialState = leftSidePanel ? leftSidePanel.panelEnabled : false;
        } else {
            stepsCurrentlyDragging = 0;
            handle.x = 0;
        }
    }

    onStepsCurrentlyDraggingChanged: {
        if (dragging && rightSidePanel)
            applySteps(stepsCurrentlyDragging);
    }

    Item {
        id: handle
        objectName: "sidePanelVerticalDraggerHandle"
        width: root.width
        height: root.height

        onXChanged: {
            if (root.dragging)
                root.stepsCurrentlyDragging = Math.trunc(x / root.dragStepDistance);
        }

        MouseArea {
            id: handleMouseArea
            anchors.fill: parent
            // Wider while pressed, so the cursor keeps its shape during a drag.
            anchors.leftMargin: pressed ? -50 : 0
            anchors.rightMargin: pressed ? -50 : 0
            cursorShape: Qt.SizeHorCursor
            drag.target: handle
            drag.axis: Drag.XAxis
        }
    }
}
