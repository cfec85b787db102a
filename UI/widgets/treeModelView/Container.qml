import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

// A group's label with its children indented below it.
Column {
    id: root

    property QtObject model: null

    width: parent ? parent.width : 0
    spacing: Style.treeModelHorizontalSpacing

    QC.Label {
        width: root.width
        text: (root.model ? root.model.label : "") + ":"
        color: Style.sidePanelTextColor
        font: Style.fontSmall
        wrapMode: Text.WordWrap
        opacity: 0.80
    }

    Item {
        width: root.width
        height: nested.height

        TreeModelView {
            id: nested
            x: 8
            width: root.width - 8
            model: root.model ? root.model.childNodes : []
        }
    }
}
