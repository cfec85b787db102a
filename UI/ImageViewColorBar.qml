import QtQuick 2.11
import QtQuick.Window 2.11
import "/UI/Style.js" as Style

// A vertical colour bar drawn by a fragment shader, with evenly spaced labels; the top is t = 1.
Rectangle {
    id: root

    property QtObject frameView: null
    property int padding: 16
    property string fragmentShader: ""
    // From t in [0, 1] to the label text.
    property var labelFunction: function(t) { return ""; }
    property int numTicks: 8

    implicitWidth: row.implicitWidth + 2 * padding
    color: Style.frameView2DImageBackgroundColor

    Row {
        id: row
        x: root.padding
        y: root.padding
        height: root.height - 2 * root.padding
        spacing: 7

        Rectangle {
            width: 16
            height: parent.height
            color: "transparent"
            border.width: Style.thinLineWidth(Screen.devicePixelRatio)
            border.color: Style.imageViewColorBarBorderColor

            ShaderEffect {
                anchors.fill: parent
                anchors.margins: 1
                fragmentShader: root.fragmentShader
            }
        }

        Item {
            id: labels
            objectName: "colorBarLabels"
            height: parent.height

            // The widest label sets the column's width, which narrows again with narrower labels.
            function fitWidth() {
                var widest = 0;
                for (var i = 0; i < labelRepeater.count; ++i) {
                    var label = labelRepeater.itemAt(i);
                    if (label)
                        widest = Math.max(widest, label.implicitWidth);
                }
                width = widest;
            }

            Repeater {
                id: labelRepeater
                model: root.numTicks
                onItemAdded: labels.fitWidth()
                onItemRemoved: labels.fitWidth()

                Row {
                    readonly property int position: index
                    readonly property string label: root.labelFunction(
                            (root.numTicks - 1 - index) / Math.max(1, root.numTicks - 1))

                    y: Math.round((labels.height - 1) * index / Math.max(1, root.numTicks - 1) - height / 2)
                    spacing: 5
                    onImplicitWidthChanged: labels.fitWidth()

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 5
                        height: Style.thinLineWidth(Screen.devicePixelRatio)
                        color: Style.imageViewColorBarBorderColor
                    }

                    Text {
                        text: parent.label
                        color: Style.imageViewColorBarLabelColor
                        font: Style.fontSmall
                    }
                }
            }
        }
    }
}
