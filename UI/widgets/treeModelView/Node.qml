import QtQuick 2.11
import com.yarvo 1.0

// A group or a row, by the node's kind.
Loader {
    id: root

    property QtObject model: null

    function load() {
        if (model === null)
            source = "";
        else
            setSource(model.nodeType === TreeModelNode.Container ? "Container.qml" : "Leaf.qml", { model: model });
    }

    onModelChanged: load()
    Component.onCompleted: load()
}
