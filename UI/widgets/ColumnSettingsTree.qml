import QtQuick 2.11
import "settings"

// A settings tree drawn as a column of labelled editors, one Setting per node.
Column {
    id: tree

    // A node's childNodes, or a JavaScript array of nodes.
    property var model: []
    property bool settingsModelCanBeChanged: true

    width: parent ? parent.width : 0
    spacing: 6

    Repeater {
        model: tree.model

        Setting {
            model: modelData
            settingsModelCanBeChanged: tree.settingsModelCanBeChanged
        }
    }
}
