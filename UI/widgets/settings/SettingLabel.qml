import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../widgets"

// A node's label with its description as tooltip.
LabelWithToolTip {
    property QtObject model: null

    objectName: "settingLabel"

    text: model && model.meta ? model.meta.label : ""
    // A label cut short shows in full at the top of its tooltip.
    toolTipText: !model || !model.meta ? ""
                 : truncated ? model.meta.label + (model.meta.description !== "" ? "\n\n" + model.meta.description : "")
                 : model.meta.description
    font: Style.settingNodeFont
    color: Style.settingNodeColor
    // A wider target for the tooltip.
    rightPadding: 15
    verticalAlignment: Text.AlignVCenter
}
