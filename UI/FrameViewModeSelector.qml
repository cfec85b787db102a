import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Window 2.11
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util
import "widgets"

// The strip of tabs at the bottom of the 3D view: the point cloud and the four images, each
// with a live preview. Its top edge is a handle that resizes the previews.
Item {
    id: root

    property bool hidePointCloudView: false
    property Item colorImageItem: null
    property Item depthImageItem: null
    property Item snrImageItem: null
    property Item normalImageItem: null
    property QtObject frame: null
    // The width the strip may take: in a narrow view the previews get lower, so every tab stays
    // inside the view.
    property real availableWidth: Number.POSITIVE_INFINITY

    readonly property int minimumPreviewHeight: 85
    readonly property int maximumPreviewHeight: 250
    property int previewHeight: minimumPreviewHeight
    property bool collapsed: false
    // The previews take the frame's shape, held within limits that keep every tab large enough to
    // click; a frame without pixels has no shape (its ratio is NaN, 0 or Infinity): square tabs.
    readonly property real maximumAspectRatio: 4
    readonly property real aspectRatio: {
        var ratio = frame ? frame.aspectRatio : 1;
        return isFinite(ratio) && ratio > 0 ? Util.clamp(ratio, 1 / maximumAspectRatio, maximumAspectRatio) : 1;
    }
    readonly property int tabCount: hidePointCloudView ? tabs.length - 1 : tabs.length
    // One pixel per tab spare for the rounding of the tab widths.
    readonly property int fittingPreviewHeight: Math.floor((availableWidth - tabRow.spacing * (tabCount - 1) - tabCount)
                                                           / (tabCount * aspectRatio))
    readonly property int shownPreviewHeight: Math.max(1, Math.min(previewHeight, fittingPreviewHeight))

    readonly property var tabs: [
        { key: "pointCloud", label: "3D View", toolTip: "Displays the point cloud in a 3D view" },
        { key: "color", label: "Color Image", toolTip: "Displays the color image in the sRGB color space. The footer RGB and histogram values are in the linear RGB color space." },
        { key: "depth", label: "Depth Map", toolTip: "Displays the Z value of each point in the point cloud" },
        { key: "snr", label: "SNR Map", toolTip: "Displays the signal-to-noise ratio for each point in the point cloud. Higher SNR means better data quality." },
        { key: "normal", label: "Normal Map", toolTip: "Displays the estimated surface normal vector for each point in the point cloud" }
    ]

    function resetLayout() {
        state = "pointCloud";
        previewHeight = minimumPreviewHeight;
        collapsed = false;
    }

    function imageItemOf(key) {
        switch (key) {
        case "color": return colorImageItem;
        case "depth": return depthImageItem;
        case "snr": return snrImageItem;
        case "normal": return normalImageItem;
        default: return null;
        }
    }

    state: "pointCloud"
    states: [
        State { name: "pointCloud" },
        State { name: "color" },
        State { name: "depth" },
        State { name: "snr" },
        State { name: "normal" }
    ]

    implicitWidth: tabRow.width
    implicitHeight: collapsed ? 1 : shownPreviewHeight

    onHidePointCloudViewChanged: {
        if (state === "pointCloud")
            state = "depth";
    }

    QC.ButtonGroup {
        id: tabGroup
        exclusive: true
    }

    Row {
        id: tabRow
        objectName: "modeSelectorTabs"
        anchors.bottom: parent.bottom
        height: root.shownPreviewHeight
        spacing: 4
        visible: !root.collapsed

        Repeater {
            model: root.tabs

            FrameViewModeSelectorTab {
                objectName: "tab_" + modelData.key
                readonly property string key: modelData.key
                visible: key !== "pointCloud" || !root.hidePointCloudView
                width: visible ? Math.round(root.shownPreviewHeight * root.aspectRatio) : 0
                height: root.shownPreviewHeight
                label: modelData.label
                toolTipText: Util.toolTipTextWithShortcut(modelData.toolTip, String(index + 1))
                checked: root.state === key
                QC.ButtonGroup.group: tabGroup
                onClicked: root.state = key
                preview: key === "pointCloud" ? pointCloudPreview
                                              : (key === "color" ? colorPreview : imagePreview)

                Component {
                    id: colorPreview
                    ShaderEffectSource {
                        sourceItem: root.colorImageItem
                        textureSize: Qt.size(Math.round(root.maximumPreviewHeight * root.aspectRatio),
                                             root.maximumPreviewHeight)
                        smooth: true
                        live: true
                    }
                }

                Component {
                    id: imagePreview
                    ShaderEffectSource {
                        sourceItem: root.imageItemOf(key)
                        mipmap: true
                        smooth: true
                        live: true
                    }
                }
            }
        }
    }

    Component {
        id: pointCloudPreview
        Rectangle {
            color: Style.frameViewModeSelector3DTabBackground
            SvgImage {
                anchors.centerIn: parent
                // Smaller only in a tab lowered to fit a narrow view.
                width: Math.min(56, parent.width, parent.height)
                height: width
                opacity: 0.70
                source: "qrc:/UI/images/3d_rotation.svg"
            }
        }
    }

    // The handle on the strip's top edge.
    Rectangle {
        anchors.horizontalCenter: tabRow.horizontalCenter
        y: -height
        width: Math.max(tabRow.width, 100)
        height: Style.thinLineWidth(Screen.devicePixelRatio)
        color: Style.frameViewModeSelectorBorderColor

        // The handle moves with the pointer from where it was grabbed, anywhere within the margin:
        // the strip's height changes by as much as the pointer moves, without a jump at the start.
        MouseArea {
            id: handle
            objectName: "modeSelectorHandle"

            property real pressSceneY: 0
            property real pressHeight: 0

            anchors.fill: parent
            anchors.margins: pressed ? -150 : -10
            cursorShape: Qt.SizeVerCursor
            onPressed: {
                pressSceneY = mapToItem(null, mouse.x, mouse.y).y;
                pressHeight = root.height;
            }
            onPositionChanged: {
                if (!pressed)
                    return;
                var handleMove = mapToItem(null, mouse.x, mouse.y).y - pressSceneY;
                var height = Math.ceil(pressHeight - handleMove);
                if (height <= 20) {
                    root.collapsed = true;
                } else {
                    root.collapsed = false;
                    root.previewHeight = Util.clamp(height, root.minimumPreviewHeight, root.maximumPreviewHeight);
                }
            }
        }
    }
}
