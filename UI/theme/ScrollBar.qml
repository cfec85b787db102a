import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4

QC.ScrollBar {
    id: control

    implicitWidth: 10
    height: parent ? parent.height - 50 : 0
    padding: 0
    leftPadding: 4
    rightPadding: 2
    hoverEnabled: true
    opacity: hovered || pressed ? 0.30 : 0.15
    // Invisible, but there for the Material style's transitions.
    background: Item {}

    contentItem: Rectangle {
        implicitWidth: 4
        radius: width / 2
        color: control.Material.theme === Material.Light ? "black" : "white"
        visible: control.policy === QC.ScrollBar.AlwaysOn || (control.active && control.size < 1.0)
    }
}
