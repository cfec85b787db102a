import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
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

    readonly property int minimumPreviewHeight: 85
    readonly property int maximumPreviewHeight: 250
    property int previewHeight: minimumPreviewHeight
    property bool collapsed: false
    readonly property real aspectRatio: frame ? frame.aspectRatio : 1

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
    implicitHeight: collapsed ? 1 : previewHeight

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
        height: root.previewHeight
        spacing: 4
        visible: !root.collapsed

        Repeater {
            model: root.tabs

            FrameViewModeSelectorTab {
                objectName: "tab_" + modelData.key
                readonly property string key: modelData.key
                visible: key !== "pointCloud" || !root.hidePointCloudView
                width: visible ? Math.round(root.previewHeight * root.aspectRatio) : 0
                height: root.previewHeight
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
                width: 56
                height: 56
                opacity: 0.70
                source: "qrc:/UI/images/3d_rotation.svg"
            }
        }
    }

    // The handle on the strip's top edge.
    Rectangle {
        anchors.horizontalCenter: tabRow.horizontalCenter
        y: -1
        width: Math.max(tabRow.width, 100)
        height: 1
        color: Style.frameViewModeSelectorBorderColor

        MouseArea {
            id: handle
            objectName: "modeSelectorHandle"
            anchors.fill: parent
            anchors.margins: pressed ? -150 : -10
            cursorShape: Qt.SizeVerCursor
            onPositionChanged: {
                if (!pressed)
                    return;
                var handleCentre = mapToItem(root, mouse.x, mouse.y).y;
                var height = Math.ceil(root.height - handleCentre);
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
