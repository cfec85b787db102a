import QtQuick 2.11
import "/UI/Style.js" as Style
import "../widgets/layout"

// A collapsible section with the look of the frame-information panel.
SidePanelSection {
    property QtObject frameView: yarvo.currentFrameView
    readonly property QtObject frame: frameView ? frameView.currentFrame : null

    headerColor: Style.frameInfoSidePanelHeaderColor
    sidePanelSeparatorLineColor: Style.frameInfoSidePanelSeparatorColor
    contentOpacity: Style.frameInfoSidePanelContentOpacity
}
