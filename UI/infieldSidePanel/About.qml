import QtQuick 2.11
import "/UI/Style.js" as Style
import "../theme"
import "../widgets/layout"

// What the infield-correction tool is, with a link to its help page.
SidePanelSection {
    id: root

    headerText: "About"

    Column {
        width: root.columnWidth
        spacing: Style.sidePanelVerticalContentSpacing
        bottomPadding: Style.sidePanelVerticalContentSpacing

        SidePanelLabel {
            objectName: "infieldAboutText"
            width: parent.width
            text: "Infield correction is a maintenance tool designed to verify and correct the dimension trueness of Yarvo cameras."
        }

        Button {
            objectName: "infieldMoreInformationButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "More Information"
            toolTipText: "Click to open " + studio.helpUrlAboutInfieldCorrection
            onClicked: Qt.openUrlExternally(studio.helpUrlAboutInfieldCorrection)
        }
    }
}
