import QtQuick 2.11

// Placeholder: the pixel read-out comes with the frame views.
Item {
    property QtObject frameView: null
    property bool cameraImageMouseHover: false
    property int cameraImageMouseX: 0
    property int cameraImageMouseY: 0
    property string frameViewState: ""
}
