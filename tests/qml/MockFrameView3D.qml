import QtQuick 2.11

// Stand-in for the 3D frame view with its depth-view settings.
QtObject {
    property QtObject currentFrame: null
    property var zRange: ({ min: 0, max: 0 })
    property bool validZRange: false
    property string zRangeProblem: ""
    property bool hasPointsInsideZRange: false
    property bool showRoi: true
    property bool roiProvided: false
    property QtObject depthViewSettings: QtObject {
        property int resetCalls: 0
        property QtObject fixedZRange: QtObject {
            property int settingType: 1
            property QtObject meta: QtObject {
                property string label: "Use Fixed Z Range"
                property string description: ""
                property int mutabilityWhileCapturing: 0
            }
            property QtObject enabled: QtObject { property bool value: false }
            property var childNodes: []
        }
        function resetZRangeToMatchPointCloud() { ++resetCalls; }
    }
}
