import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../widgets"

// A node's label with its description as tooltip.
LabelWithToolTip {
    property QtObject model: null

    text: model && model.meta ? model.meta.label : ""
    toolTipText: model && model.meta ? model.meta.description : ""
    font: Style.settingNodeFont
    color: Style.settingNodeColor
    // A wider target for the tooltip.
    rightPadding: 15
    verticalAlignment: Text.AlignVCenter
}
