import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
// The style plugin registers the ".impl" module; importing it first keeps that from racing the loader.
import QtQuick.Controls.Material 2.4
import QtQuick.Controls.Material.impl 2.12
import "/UI/Style.js" as Style

QC.Switch {
    id: control

    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
    padding: 0
    spacing: 0
    opacity: enabled ? 1 : Style.settingDisabledOpacity

    indicator: Item {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 30
        implicitHeight: 13

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.checked ? Style.settingSwitchBackgroundChecked : Style.settingSwitchBackgroundUnchecked
        }

        Rectangle {
            x: control.checked ? parent.width - width : 0
            y: (parent.height - height) / 2
            width: 15
            height: 15
            radius: width / 2
            color: control.checked ? Style.settingSwitchIndicatorChecked : Style.settingSwitchIndicatorUnchecked

            layer.enabled: true
            layer.effect: ElevationEffect {
                elevation: 1
            }

            Behavior on x {
                NumberAnimation { duration: Style.fastAnimation }
            }
            Behavior on color {
                ColorAnimation { duration: Style.fastAnimation }
            }
        }
    }

    contentItem: Item {}
}
