import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "frameInfoSidePanel"
import "widgets/layout"

// Histogram strip, frame views, frame-information panel and footer.
Item {
    id: centerView

    property QtObject frameView: yarvo.currentFrameView
    readonly property QtObject currentFrame: frameView ? frameView.currentFrame : null
    property bool histogramEnabled: false
    property alias frameInfoSidePanelEnabled: frameInfoSidePanel.panelEnabled
    property alias pointCloudColorMode: frame3DView.pointCloudColorMode
    property alias pointCloudMeshEnabled: frame3DView.pointCloudMeshEnabled
    property alias frameInfoSidePanel: frameInfoSidePanel
    readonly property Item activeViewItem: frame2DView.visible ? frame2DView : frame3DView

    // The information panel asks for the frame's settings to be saved.
    signal saveFrameSettingsRequested(QtObject frameView)

    function resetView() {
        frame2DView.resetView();
        frame3DView.resetView();
    }

    function resetLayout() {
        frame2DView.resetLayout();
        frame3DView.resetLayout();
    }

    Connections {
        target: yarvo
        function onCurrentFrameViewChanged() {
            var view = yarvo.currentFrameView;
            if (frameInfoSidePanel.panelEnabled && !(view && view.currentFrame))
                frameInfoSidePanel.panelEnabled = false;
        }
    }

    HistogramPanel {
        id: histogramPanel
        objectName: "histogramPanel"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        frame: centerView.currentFrame
        visible: centerView.histogramEnabled && centerView.currentFrame !== null
        height: visible ? implicitHeight : 0
    }

    Item {
        id: frameViews
        anchors.top: histogramPanel.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: frameInfoSidePanel.left
        // Above the footer, so view overlays may reach over it.
        z: 1

        Frame2DView {
            id: frame2DView
            objectName: "frame2DView"
            anchors.fill: parent
            visible: centerView.currentFrame !== null && centerView.currentFrame.type === Frame.Type2D
        }

        Frame3DView {
            id: frame3DView
            objectName: "frame3DView"
            anchors.fill: parent
            visible: centerView.currentFrame !== null && centerView.currentFrame.type === Frame.Type3D
        }

        Rectangle {
            anchors.fill: parent
            visible: !frame2DView.visible && !frame3DView.visible
            color: Style.frameViewPointCloudBackgroundColor
        }
    }

    FrameInfoSidePanel {
        id: frameInfoSidePanel
        objectName: "frameInfoSidePanel"
        anchors.right: parent.right
        anchors.top: histogramPanel.bottom
        anchors.bottom: footer.top
        // Over the views' overlays, which may reach wider than a narrow view.
        z: 1
        backgroundColor: Style.frameInfoSidePanelBackgroundColor
        panelEnabled: false
        expandedWidth: 230
        onSaveSettingsRequested: centerView.saveFrameSettingsRequested(frameView)

        function resetLayout() {
            panelEnabled = false;
        }
    }

    SidePanelVerticalDragger {
        objectName: "frameInfoSidePanelDragger"
        anchors.top: histogramPanel.bottom
        anchors.bottom: footer.top
        z: 2
        rightSidePanel: frameInfoSidePanel
        visible: frameInfoSidePanel.panelEnabled || dragging
        dragStepDistance: frameInfoSidePanel.expandedWidth / 2
    }

    CenterViewFooter {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        activeViewItem: centerView.activeViewItem
        frameView: centerView.frameView
        buttonWidth: frameInfoSidePanel.expandedWidth
        frameInfoSidePanelEnabled: frameInfoSidePanel.panelEnabled
        onToggleFrameInfoSidePanelEnabled: frameInfoSidePanel.panelEnabled = !frameInfoSidePanel.panelEnabled
    }
}
