import QtQuick 2.11

QtObject {
    enum Type { Type2D, Type3D }

    property string fileName: ""
    property bool canSave: true
    property bool canExport: true
    property int type: 1

    function exportFrameNameFilters() { return ["PLY (*.ply)"]; }
    function saveColorImageNameFilters() { return ["PNG (*.png)"]; }
}
