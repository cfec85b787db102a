import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style
import "../"

// A label and its value, on one line or the value under the label; a value that does not fit is
// elided and shown whole in a tooltip.
Grid {
    id: root

    property QtObject model: null
    readonly property bool oneLine: model !== null && model.displayOnOneLine

    width: parent ? parent.width : 0
    columns: oneLine ? 2 : 1
    rows: oneLine ? 1 : 2
    columnSpacing: 6
    rowSpacing: 0

    QC.Label {
        id: label
        objectName: "treeLeafLabel"
        text: (root.model ? root.model.label : "") + ":"
        color: Style.sidePanelTextColor
        font: Style.fontSmall
        opacity: 0.75
    }

    LabelWithToolTip {
        id: value
        objectName: "treeLeafValue"
        width: root.oneLine ? root.width - label.width : root.width
        text: root.model ? root.model.value : ""
        color: Style.sidePanelTextColor
        font: Style.fontSmall
        elide: Text.ElideRight
        toolTipText: truncated ? text : ""
    }
}
