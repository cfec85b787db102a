import QtQuick 2.11

// Stand-in for the camera-image item: as large as the view's current frame.
Item {
    enum Type { Color, Depth, Snr, Normal }

    property QtObject frameView: null
    property int type: 0

    signal error(string error)

    implicitWidth: frameView && frameView.currentFrame ? frameView.currentFrame.width : 0
    implicitHeight: frameView && frameView.currentFrame ? frameView.currentFrame.height : 0
}
