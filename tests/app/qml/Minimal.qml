import QtQuick 2.11
import QtQuick.Window 2.11
import com.yarvo 1.0

// A root window that uses what Studio provides to every root QML file.
Window {
    objectName: "rootWindow"
    title: "Yarvo Studio"
    visible: true
    width: 640
    height: 480

    property var studioObject: studio
    property int unknownUpdateStatus: SoftwareUpdate.Unknown

    Rectangle {
        anchors.fill: parent
        color: "#303030"
        // Keeps the scene graph drawing, so that frame times keep coming.
        NumberAnimation on opacity { from: 0.5; to: 1; duration: 500; loops: Animation.Infinite }
    }

    Text {
        objectName: "versionText"
        anchors.centerIn: parent
        color: "white"
        text: studio.version
    }
}
