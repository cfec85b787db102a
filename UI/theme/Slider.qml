import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtGraphicalEffects 1.0
import "/UI/Style.js" as Style

QC.Slider {
    id: control

    readonly property color handleColor: enabled ? Style.settingSliderColor : Style.settingSliderDisabledColor
    readonly property int handleSize: 12
    readonly property int handleInset: 3
    readonly property int ringWidth: 5

    implicitHeight: 22
    padding: 0
    wheelEnabled: activeFocus

    handle: Rectangle {
        x: control.leftPadding + control.handleInset
           + control.visualPosition * (control.availableWidth - 2 * control.handleInset - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.handleSize
        height: control.handleSize
        color: control.handleColor
    }

    background: Item {
        implicitWidth: 200
        implicitHeight: 22

        Item {
            id: groove
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Style.settingSliderHeight
                color: Style.settingSliderBackground
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: control.handle.x + control.handle.width / 2
                height: Style.settingSliderHeight
                color: control.handleColor
            }
        }

        // The ring around the handle, cut out of the groove.
        Item {
            id: ring
            anchors.fill: parent
            visible: false

            Rectangle {
                x: control.handle.x - control.ringWidth
                y: control.handle.y - control.ringWidth
                width: control.handle.width + 2 * control.ringWidth
                height: control.handle.height + 2 * control.ringWidth
            }
        }

        OpacityMask {
            anchors.fill: parent
            source: groove
            maskSource: ring
            invert: true
        }
    }
}
