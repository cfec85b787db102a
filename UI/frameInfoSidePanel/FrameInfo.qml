import QtQuick 2.11
import "../widgets/treeModelView"

FrameInfoSidePanelSection {
    id: root

    headerText: "Information"

    TreeModelView {
        objectName: "frameInfoTree"
        model: root.visible && root.frame && root.frame.frameInfoModel ? root.frame.frameInfoModel.childNodes : []
    }
}
