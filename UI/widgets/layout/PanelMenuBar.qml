import QtQuick 2.11
import "/UI/Style.js" as Style

// A bar of menu buttons across the top of a view. In a view too narrow for them the buttons wrap
// onto further rows and the bar grows, so every one stays in reach.
Rectangle {
    default property alias leftSection: flow.data

    readonly property real verticalPadding: (Style.panelMenuBarHeight - Style.panelMenuBarButtonHeight) / 2

    width: parent ? parent.width : 0
    implicitHeight: Math.max(Style.panelMenuBarHeight, flow.height + 2 * verticalPadding)
    height: implicitHeight
    color: Style.panelBackgroundColor

    Flow {
        id: flow
        x: Style.panelMenuBarSpacing
        y: parent.verticalPadding
        width: parent.width - 2 * Style.panelMenuBarSpacing
        spacing: Style.panelMenuBarSpacing
    }
}
