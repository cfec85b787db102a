import QtQuick 2.11
import "/UI/Style.js" as Style
import "mainSidePanel"
import "infieldSidePanel"
import "widgets/layout"

// The centre view beside the current side panel (main or infield correction).
Item {
    id: mainView

    enum SidePanelMode { Main, Infield }

    property int sidePanelMode: MainView.Main
    property bool histogramEnabled: false
    readonly property Item currentSidePanel: sidePanelMode === MainView.Infield ? infieldSidePanel : mainSidePanel
    property alias pointCloudColorMode: centerView.pointCloudColorMode
    property alias pointCloudMeshEnabled: centerView.pointCloudMeshEnabled
    property alias frameInfoSidePanelEnabled: centerView.frameInfoSidePanelEnabled

    signal saveFrameSettingsRequested(QtObject frameView)

    function openInfieldCorrectionMode() {
        centerView.frameInfoSidePanelEnabled = false;
        sidePanelMode = MainView.Infield;
    }

    function closeInfieldCorrectionMode() {
        infieldSidePanel.requestExit();
    }

    function toggleInfieldCorrectionMode() {
        if (sidePanelMode === MainView.Main)
            openInfieldCorrectionMode();
        else
            closeInfieldCorrectionMode();
    }

    function resetView() {
        centerView.resetView();
    }

    function resetLayout() {
        mainSidePanel.resetLayout();
        centerView.resetLayout();
        histogramEnabled = false;
    }

    Connections {
        target: yarvo
        function onPrimaryCameraChanged() {
            if (mainView.sidePanelMode === MainView.Infield && yarvo.primaryCamera === null)
                mainView.closeInfieldCorrectionMode();
        }
    }

    CenterView {
        id: centerView
        objectName: "centerView"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: mainView.currentSidePanel.left
        histogramEnabled: mainView.histogramEnabled
        onSaveFrameSettingsRequested: mainView.saveFrameSettingsRequested(frameView)
    }

    MainSidePanel {
        id: mainSidePanel
        objectName: "mainSidePanel"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: mainView.sidePanelMode === MainView.Main
        panelEnabled: true
        expandedWidth: Style.sidePanelExpandedWidth
        collapsedWidth: Style.sidePanelCollapsedWidth
    }

    InfieldSidePanel {
        id: infieldSidePanel
        objectName: "infieldSidePanel"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: mainView.sidePanelMode === MainView.Infield
        panelEnabled: true
        expandedWidth: Style.sidePanelExpandedWidth
        collapsedWidth: Style.sidePanelCollapsedWidth
        onExit: mainView.sidePanelMode = MainView.Main
    }

    SidePanelVerticalDragger {
        objectName: "mainSidePanelDragger"
        rightSidePanel: mainView.currentSidePanel
        leftSidePanel: centerView.currentFrame !== null ? centerView.frameInfoSidePanel : null
    }
}
