import QtQuick 2.11
import "/UI/Style.js" as Style
import "../../widgets"
import ".."

// A collapsible group: a header with an arrow and the label, the children indented below.
Column {
    id: container

    property QtObject model: null
    property bool collapsed: false
    property bool settingsModelCanBeChanged: true
    // Each child works out its own; kept for the loader's binding.
    property bool settingCanBeChanged: true

    spacing: 4

    Item {
        id: header
        width: parent.width
        height: 24

        SvgImage {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            opacity: 0.70
            rotation: container.collapsed ? 270 : 0
            source: "qrc:/UI/images/arrow_dropdown.svg"
        }

        SettingLabel {
            anchors.left: arrow.right
            anchors.leftMargin: 10
            height: parent.height
            model: container.model
        }

        MouseArea {
            objectName: "containerHeader"
            anchors.fill: parent
            anchors.margins: -3
            onClicked: container.collapsed = !container.collapsed
        }
    }

    ColumnSettingsTree {
        x: 26
        width: container.width - 26
        visible: !container.collapsed
        model: container.model ? container.model.childNodes : []
        settingsModelCanBeChanged: container.settingsModelCanBeChanged
    }
}
