import QtQuick 2.11
import "/UI/Style.js" as Style

// A read-only information tree: one row or group per node of `model` (a list of tree nodes).
Column {
    id: root

    property var model: []

    width: parent ? parent.width : 0
    spacing: Style.treeModelHorizontalSpacing

    Repeater {
        model: root.model

        Node {
            width: root.width
            model: modelData
        }
    }
}
