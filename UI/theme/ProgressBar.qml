import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import "/UI/Style.js" as Style

QC.ProgressBar {
    id: control

    property real progressBarRadius: 2

    implicitHeight: 10

    background: Rectangle {
        implicitHeight: 10
        radius: control.progressBarRadius
        color: Style.progressBarColor
        opacity: Style.progressBarBackgroundOpacity
    }

    contentItem: Item {
        implicitHeight: 10

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: control.progressBarRadius
            color: Style.progressBarColor
        }
    }
}
