import QtQuick 2.11
import QtQuick.Controls.Material 2.4
import QtQuick.Window 2.11
import "/UI/Style.js" as Style

Rectangle {
    id: root

    property bool hovered: false
    // The control has the keyboard focus, moved there by Tab: the user must see where keys go.
    property bool keyboardFocus: false
    readonly property bool lightTheme: Material.theme === Material.Light
    property color backgroundColor: lightTheme ? Style.buttonLightBackgroundColor : Style.buttonDarkBackgroundColor
    property real hoverLighterFactor: lightTheme ? Style.buttonLightBackgroundColorHoverLighterFactor
                                                 : Style.buttonDarkBackgroundColorHoverLighterFactor
    property color highlightColor: Qt.lighter(backgroundColor, hoverLighterFactor)

    color: hovered ? highlightColor : backgroundColor
    radius: Style.buttonRadius
    border.width: keyboardFocus ? Style.thinLineWidth(Screen.devicePixelRatio) : 0
    border.color: Style.settingFocusBorderColor
    opacity: enabled ? 1 : 0.6

    Behavior on color {
        ColorAnimation { duration: 250 }
    }
}
