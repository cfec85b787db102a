import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util
import "theme"
import "widgets"
import "widgets/layout"

// The centre view of 3D frames: the point cloud, or one of its four images, chosen by the tab
// strip at the bottom or the view menu; menus for the point cloud's look and the depth range.
Item {
    id: root

    property QtObject frameView: yarvo.frameView3D
    property QtObject camera: yarvo.primaryCamera
    readonly property QtObject frame: frameView ? frameView.currentFrame : null
    readonly property bool hasValidPoints: frame !== null && frame.hasValidPoints
    readonly property bool hidePointCloudView: CursorState.owner !== null
    property alias pointCloudColorMode: pointCloud.colorMode
    property alias pointCloudMeshEnabled: pointCloud.meshEnabled
    readonly property string meshShortcut: "M"
    readonly property var footerTooltips: pointCloudMeshEnabled
                                          ? ["Meshing is enabled. Press " + meshShortcut + " to disable."] : []
    readonly property alias cameraImageView: cameraImageView
    readonly property alias pointCloudItem: pointCloud
    property bool brightnessNoticeDismissed: false

    readonly property var stateLabels: ({
        "pointCloud": "3D View", "color": "Color Image", "depth": "Depth Map", "snr": "SNR Map", "normal": "Normal Map"
    })
    readonly property var stateOrder: ["pointCloud", "color", "depth", "snr", "normal"]

    function resetView() {
        pointCloud.resetView();
        cameraImageView.resetView();
    }

    function resetLayout() {
        modeSelector.resetLayout();
        cameraImageView.resetView();
    }

    function setViewToPointCloudIfPossible() {
        if (!hidePointCloudView)
            modeSelector.state = "pointCloud";
    }

    function stateLabel(name) {
        var label = stateLabels[name];
        if (label === undefined) {
            studio.fatalError("Unknown frameViewMode " + name);
            return "";
        }
        return label;
    }

    function colorModeTitle(mode) {
        switch (mode) {
        case PointCloudRenderer.Colors: return "RGB";
        case PointCloudRenderer.MonochromeGreen: return "Green";
        case PointCloudRenderer.DepthJet: return "Depth";
        }
        studio.fatalError("Unknown color mode " + mode);
        return "";
    }

    function pointSizeTitle(size) {
        switch (size) {
        case PointCloudRenderer.SizeSmall: return "Small";
        case PointCloudRenderer.SizeMedium: return "Medium";
        case PointCloudRenderer.SizeLarge: return "Large";
        }
        studio.fatalError("Unknown point size " + size);
        return "";
    }

    // The key that switches to a colour mode: none for the current one; the colours take the
    // current mode's key, so pressing it again goes back.
    function colorModeShortcut(mode) {
        var current = pointCloud.colorMode;
        if (mode === current)
            return "";
        if (mode === PointCloudRenderer.MonochromeGreen)
            return "C";
        if (mode === PointCloudRenderer.DepthJet)
            return "D";
        return current === PointCloudRenderer.MonochromeGreen ? "C" : "D";
    }

    function setColorMode(mode) {
        pointCloud.colorMode = mode;
        setViewToPointCloudIfPossible();
    }

    function setMeshEnabled(enabled) {
        pointCloud.meshEnabled = enabled;
        setViewToPointCloudIfPossible();
    }

    state: modeSelector.state
    states: [
        State { name: "pointCloud" },
        State { name: "color" },
        State { name: "depth" },
        State { name: "snr" },
        State { name: "normal" }
    ]

    PointCloudRenderer {
        id: pointCloud
        objectName: "pointCloudRenderer"
        anchors.fill: parent
        visible: root.state === "pointCloud"
        frameView: root.frameView
        backgroundColor: Style.frameViewPointCloudBackgroundColor
        onError: studio.fatalError(error)
    }

    Connections {
        target: yarvo
        function onRequestResetViewportCamera() {
            pointCloud.resetView();
        }
    }

    Frame3DCameraImageView {
        id: cameraImageView
        objectName: "frame3DCameraImageView"
        anchors.fill: parent
        visible: root.state !== "pointCloud"
        frameView: root.frameView
        viewState: root.state
        colorBarTop: menuBar.height
        // In a narrow view the tab strip reaches under the colour bar: the bar then ends above the
        // strip and the one-pixel handle line on its top edge.
        colorBarBottomMargin: modeSelector.visible && modeSelector.x < colorBarWidth
                              ? root.height - modeSelector.y + 1 : 0
    }

    PanelMenuBar {
        id: menuBar
        objectName: "frame3DMenuBar"
        anchors.top: parent.top
        color: root.state === "pointCloud" ? Style.frameViewPointCloudBackgroundColor : Style.frameView2DImageBackgroundColor

        PanelMenuButtonMenu {
            objectName: "viewMenu"
            width: 130
            title: root.stateLabel(root.state)
            backgroundColor: Style.panelMenuBarPrimaryButtonBackgroundColor
            color: Style.panelMenuBarPrimaryButtonTextColor
            toolTipText: Util.toolTipTextWithShortcut("Select between different views", "1-5")

            Repeater {
                model: root.stateOrder

                PanelMenuMenuItem {
                    text: root.stateLabels[modelData]
                    shortcut: String(index + 1)
                    enabled: modelData !== "pointCloud" || !root.hidePointCloudView
                    onClicked: modeSelector.state = modelData
                }
            }
        }

        PanelMenuButtonMenu {
            objectName: "meshMenu"
            width: 120
            visible: root.state === "pointCloud"
            title: "Mode: " + (pointCloud.meshEnabled ? "Mesh" : "Points")
            toolTipText: Util.toolTipTextWithShortcut("Select between displaying as individual points or as a mesh",
                                                      root.meshShortcut)

            PanelMenuMenuItem {
                text: "Points"
                shortcut: pointCloud.meshEnabled ? root.meshShortcut : ""
                onClicked: root.setMeshEnabled(false)
            }
            PanelMenuMenuItem {
                text: "Mesh"
                shortcut: pointCloud.meshEnabled ? "" : root.meshShortcut
                onClicked: root.setMeshEnabled(true)
            }
        }

        PanelMenuButtonMenu {
            objectName: "colorMenu"
            width: 90
            visible: root.state === "pointCloud"
            title: root.colorModeTitle(pointCloud.colorMode)
            toolTipText: "Select how the point cloud is colored"

            Repeater {
                model: [PointCloudRenderer.Colors, PointCloudRenderer.MonochromeGreen, PointCloudRenderer.DepthJet]

                PanelMenuMenuItem {
                    text: root.colorModeTitle(modelData)
                    shortcut: root.colorModeShortcut(modelData)
                    onClicked: root.setColorMode(modelData)
                }
            }
        }

        PanelMenuButtonMenu {
            objectName: "pointSizeMenu"
            width: 150
            visible: root.state === "pointCloud" && !pointCloud.meshEnabled
            title: "Point Size: " + root.pointSizeTitle(pointCloud.pointSize)
            toolTipText: Util.toolTipTextWithShortcut("Set the size of the points in the 3D view",
                                                      increaseShortcut.sequence + ", " + decreaseShortcut.sequence)

            Repeater {
                model: [PointCloudRenderer.SizeSmall, PointCloudRenderer.SizeMedium, PointCloudRenderer.SizeLarge]

                PanelMenuMenuItem {
                    text: root.pointSizeTitle(modelData)
                    onClicked: pointCloud.pointSize = modelData
                }
            }

            Shortcut {
                id: increaseShortcut
                sequence: "Ctrl+Alt++"
                context: Qt.ApplicationShortcut
                onActivated: pointCloud.pointSize = Math.min(pointCloud.pointSize + 1, PointCloudRenderer.SizeLarge)
            }

            Shortcut {
                id: decreaseShortcut
                sequence: "Ctrl+Alt+-"
                context: Qt.ApplicationShortcut
                onActivated: pointCloud.pointSize = Math.max(pointCloud.pointSize - 1, PointCloudRenderer.SizeSmall)
            }
        }

        PanelMenuButtonPopup {
            objectName: "zRangeButton"
            width: 165
            visible: root.state === "depth"
                     || (root.state === "pointCloud" && pointCloud.colorMode === PointCloudRenderer.DepthJet)
            text: "Z Range: " + (root.frameView && root.frameView.depthViewSettings.fixedZRange.enabled.value
                                 ? "Fixed" : "Automatic")
            toolTipText: "Configure a custom minimum/maximum Z value"

            DepthViewZRangeSettings {
                width: 275
                frameView: root.frameView
            }
        }

        PanelMenuButtonCheckbox {
            objectName: "showRoiCheckbox"
            visible: root.state === "pointCloud" && root.frameView !== null && root.frameView.roiProvided
            text: "Show Region of Interest Box"
            checked: root.frameView !== null && root.frameView.showRoi
            onClicked: root.frameView.showRoi = !root.frameView.showRoi
        }
    }

    DismissibleNotification {
        objectName: "brightnessNotice"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: Math.min(295, parent.width - 16)
        height: 90
        visible: !root.brightnessNoticeDismissed && root.camera !== null && root.camera.liveModeOn
                 && root.camera.settingsModel !== null && root.camera.settingsModel.brightnessBoostMode
        text: "Notice: Brightness is above 1.0. In this mode the camera may pause "
              + "for a short duration between rapid consecutive captures due to thermal throttling."
        onDismissClicked: root.brightnessNoticeDismissed = true
    }

    Text {
        objectName: "centerMessage"
        anchors.centerIn: parent
        // Narrower in a narrow view, so it stays inside.
        width: Math.min(500, parent.width - 40)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Style.frameViewCenterLabelTextColor
        font.pixelSize: 15
        text: {
            var depthOrCloud = root.state === "depth" || root.state === "pointCloud";
            if (depthOrCloud && !root.hasValidPoints)
                return "No points were detected with the current capture settings! Ensure nothing is obstructing "
                        + "the camera, and check that all acquisition and filter settings are correct.";
            if (root.state === "depth" && root.frameView && !root.frameView.validZRange)
                return root.frameView.zRangeProblem;
            if (root.state === "depth" && root.frameView && !root.frameView.hasPointsInsideZRange)
                return "No points are found inside the specified Z Range (" + root.frameView.zRange.min.toFixed(2)
                        + ", " + root.frameView.zRange.max.toFixed(2) + ").\nAdjust the range or set Z Range to "
                        + "Automatic.";
            return "";
        }
    }

    FrameViewModeSelector {
        id: modeSelector
        objectName: "frameViewModeSelector"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        visible: root.frame !== null
        availableWidth: root.width - 20
        frame: root.frame
        hidePointCloudView: root.hidePointCloudView
        colorImageItem: cameraImageView.colorImageItem
        depthImageItem: cameraImageView.depthImageItem
        snrImageItem: cameraImageView.snrImageItem
        normalImageItem: cameraImageView.normalImageItem
    }
}
