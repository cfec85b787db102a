import QtQuick 2.11

// Stand-in for the point-cloud item: its enumerations and properties, and a count of view resets.
Item {
    enum ColorMode { Colors, MonochromeGreen, DepthJet }
    enum PointSize { SizeSmall, SizeMedium, SizeLarge }

    property QtObject frameView: null
    property color backgroundColor: "black"
    property int colorMode: 0
    property int pointSize: 0
    property bool meshEnabled: false
    property int resetViewCalls: 0

    signal error(string error)

    function resetView() { ++resetViewCalls; }
}
