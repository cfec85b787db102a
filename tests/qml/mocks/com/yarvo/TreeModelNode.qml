import QtQuick 2.11

// Stand-in for an information tree node (a group or a row).
QtObject {
    enum NodeType { Container, Leaf }

    property int nodeType: 1
    property string label: ""
    property string value: ""
    property bool displayOnOneLine: false
    property var childNodes: []
}
