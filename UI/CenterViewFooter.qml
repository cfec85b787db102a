import QtQuick 2.11
import com.yarvo 1.0
import "/UI/Style.js" as Style

// The centre view's footer: hints and the read-out of the pixel under the pointer from the left,
// the button of the frame-information panel at the right, as wide as the panel. Nothing runs under
// the button: short of room, the button shows its icon alone, the hints shorten or go while the
// read-out is shown, and then the read-out's labels give up their spare width.
Rectangle {
    id: footer

    property Item activeViewItem: null
    property QtObject frameView: null
    property real buttonWidth: 0
    property bool frameInfoSidePanelEnabled: false
    readonly property int margin: 15

    signal toggleFrameInfoSidePanelEnabled()

    // The hints and the read-out in a row at their full widths.
    readonly property real naturalContentWidth: {
        var hints = hintRow.naturalWidth;
        var readOutWidth = readOut.visible ? readOut.fixedWidth : 0;
        return hints + readOutWidth + (hints > 0 && readOutWidth > 0 ? hintRow.spacing : 0);
    }
    readonly property bool compactButton: margin + naturalContentWidth + margin > width - buttonWidth

    height: Style.footerHeight
    color: Style.footerBackgroundColor

    Item {
        id: content
        x: footer.margin
        width: Math.max(0, (frameInfoButton.visible ? frameInfoButton.x : footer.width) - footer.margin - x)
        height: parent.height
        // For a footer too narrow even for the shortened read-out.
        clip: true

        Row {
            id: hintRow
            objectName: "footerContent"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 30

            // Each hint with the name that tells it apart.
            readonly property var hints: {
                var list = CursorState.owner !== null
                        ? [{ name: "pointPickerHint", text: "Point picker is enabled. Press Esc to disable." }] : [];
                var viewHints = footer.activeViewItem ? footer.activeViewItem.footerTooltips : [];
                for (var i = 0; i < viewHints.length; ++i)
                    list.push({ name: "footerHint", text: viewHints[i] });
                return list;
            }
            // The hints at their full widths and the spacing between them.
            readonly property real naturalWidth: {
                var sum = spacing * Math.max(0, hints.length - 1);
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].hint)
                        sum += children[i].implicitWidth;
                }
                return sum;
            }
            // The read-out comes first; the hints share what it leaves, and go while that is too
            // little to read.
            readonly property real hintWidth: {
                var space = content.width - (readOut.visible ? readOut.width + spacing : 0);
                return Math.max(0, (space - spacing * Math.max(0, hints.length - 1)) / Math.max(1, hints.length));
            }
            readonly property real minimumHintWidth: 80

            Repeater {
                model: hintRow.hints

                Text {
                    readonly property bool hint: true
                    objectName: modelData.name
                    visible: hintRow.hintWidth >= hintRow.minimumHintWidth
                    width: Math.min(implicitWidth, hintRow.hintWidth)
                    text: modelData.text
                    color: Style.footerTextColor
                    font: Style.footerTextFont
                    elide: Text.ElideRight
                }
            }

            FrameViewFooterCameraImageInfo {
                id: readOut
                objectName: "cameraImageInfo"
                visible: footer.activeViewItem !== null && footer.activeViewItem.cameraImageView.itemMouseHover
                availableWidth: content.width
                frameView: footer.frameView
                cameraImageMouseHover: footer.activeViewItem !== null && footer.activeViewItem.cameraImageView.itemMouseHover
                cameraImageMouseX: footer.activeViewItem ? footer.activeViewItem.cameraImageView.itemMouseX : 0
                cameraImageMouseY: footer.activeViewItem ? footer.activeViewItem.cameraImageView.itemMouseY : 0
                frameViewState: footer.activeViewItem ? footer.activeViewItem.state : ""
            }
        }
    }

    FrameViewFooterFrameInfo {
        id: frameInfoButton
        objectName: "frameInfoFooterButton"
        anchors.right: parent.right
        visible: footer.frameView !== null && footer.frameView.currentFrame !== null
        width: footer.compactButton ? compactWidth : footer.buttonWidth
        height: parent.height
        compact: footer.compactButton
        frameInfoSidePanelEnabled: footer.frameInfoSidePanelEnabled
        onToggleFrameInfoSidePanelEnabled: footer.toggleFrameInfoSidePanelEnabled()
    }
}
