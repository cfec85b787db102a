import QtQuick 2.11

QtObject {
    enum Type { Type2D, Type3D }

    property string fileName: ""
    property bool canSave: true
    property bool canExport: true
    property int type: 1
    property int width: 0
    property int height: 0
    // As the frame gives it: NaN or Infinity for a frame without pixels.
    property real aspectRatio: width / height
    property bool hasValidPoints: false
    property QtObject settingsInfoModel: null
    property QtObject frameInfoModel: null
    property QtObject fileInfoModel: null
    property QtObject linearHistogram: null
    property QtObject logarithmicHistogram: null
    property real averageIntensity: 0

    function exportFrameNameFilters() { return ["PLY (*.ply)"]; }
    function saveColorImageNameFilters() { return ["PNG (*.png)"]; }
}
