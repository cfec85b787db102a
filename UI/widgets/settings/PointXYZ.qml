import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtGraphicalEffects 1.0
import com.yarvo 1.0
import "/UI/Style.js" as Style
import "../../widgets"

// A point node: its label, a picker that takes a point from the frame view, and three fields.
Row {
    id: point

    property QtObject model: null
    property bool settingCanBeChanged: true

    readonly property real quarter: width / 4
    // The label's quarter less the picker, which takes room only while it is shown. A longer
    // label borrows up to half of the x field, which has room to spare; y and z stay in line with
    // the quarters of the other rows.
    readonly property real labelRoom: quarter - (picker.visible ? picker.width : 0)
    readonly property real labelWidth: Math.min(Math.max(labelRoom, label.implicitWidth), labelRoom + quarter / 2)

    height: 26

    SettingLabel {
        id: label
        width: point.labelWidth
        height: parent.height
        // None of the usual room after the text, which this row cannot spare; the label's own
        // hover area still shows its tooltip.
        rightPadding: 0
        // Cut short, the label keeps its end, where the points' names differ.
        elide: Text.ElideMiddle
        model: point.model
    }

    Item {
        id: picker
        objectName: "picker"

        readonly property bool active: CursorState.owner === picker
        readonly property bool frameShown: !!yarvo.currentFrameView && !!yarvo.currentFrameView.currentFrame

        // Called by the frame view with the point under a pick; NaN means no point there.
        function selectPoint(picked) {
            if (isNaN(picked.x) || isNaN(picked.y) || isNaN(picked.z))
                return;
            point.model.x.value = picked.x;
            point.model.y.value = picked.y;
            point.model.z.value = picked.z;
            CursorState.owner = null;
        }

        width: height
        height: Math.max(0, label.height - 4)
        anchors.verticalCenter: parent.verticalCenter
        visible: frameShown
        opacity: active || pickerMouseArea.containsMouse || label.mouseArea.containsMouse ? 1 : 0.1

        onVisibleChanged: if (!visible && active) CursorState.owner = null

        SvgImage {
            id: icon
            anchors.fill: parent
            source: "qrc:/UI/images/target.svg"
            visible: false
        }

        ColorOverlay {
            anchors.fill: parent
            source: icon
            color: picker.active ? "red" : Style.settingNodeColor
        }

        MouseArea {
            id: pickerMouseArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: CursorState.owner = picker.active ? null : picker
        }

        QC.ToolTip.visible: pickerMouseArea.containsMouse
        QC.ToolTip.text: active ? "Stop point picker" : "Pick a point"
        QC.ToolTip.delay: Style.toolTipShowDelay
    }

    Repeater {
        model: ["x", "y", "z"]

        SettingTextField {
            objectName: modelData + "Field"
            width: index === 0 ? point.quarter - (point.labelWidth - point.labelRoom) : point.quarter
            height: point.height
            decimals: 1
            model: point.model ? point.model[modelData] : null
            enabled: point.settingCanBeChanged
        }
    }
}
