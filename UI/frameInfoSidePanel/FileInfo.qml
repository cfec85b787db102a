import QtQuick 2.11
import "../widgets/treeModelView"

FrameInfoSidePanelSection {
    id: root

    headerText: "File Info"

    TreeModelView {
        objectName: "fileInfoTree"
        model: root.visible && root.frame && root.frame.fileInfoModel ? root.frame.fileInfoModel.childNodes : []
    }
}
