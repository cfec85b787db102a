import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtQuick.Controls.Material 2.4
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.11
import QtQuick.Window 2.11
import com.yarvo 1.0
import "theme"
import "/UI/Style.js" as Style
import "/UI/Util.js" as Util

QC.ApplicationWindow {
    id: window
    objectName: "studioWindow"

    readonly property QtObject currentFrame: yarvo.currentFrameView ? yarvo.currentFrameView.currentFrame : null
    readonly property QtObject primaryCamera: yarvo.primaryCamera
    readonly property bool fileDialogOpen: openSaveFrameDialog.visible || exportDialogLoader.dialogShowing
                                           || colorImageDialogLoader.dialogShowing || settingsDialogLoader.dialogShowing
                                           || saveFrameSettingsDialog.visible
    readonly property bool allowOpenAndSaveFiles: !fileDialogOpen && !(primaryCamera !== null && primaryCamera.capturing)
    readonly property bool updateAvailable: studio.softwareUpdate.status === SoftwareUpdate.UpdateAvailable
    readonly property bool firmwareUpdateInProgress: primaryCamera !== null
                                                     && primaryCamera.cameraStatus === Camera.FirmwareUpdateInProgress
    // The key sequence of Exit, which quits also while a modal popup holds the keyboard.
    readonly property string quitShortcut: "Alt+F4"
    property bool updateNoticeDismissed: false
    property bool maximizedBeforeFullScreen: false

    function requestOpenFrame() {
        openSaveFrameDialog.selectExisting = true;
        openSaveFrameDialog.open();
    }

    function requestSaveFrame() {
        openSaveFrameDialog.selectExisting = false;
        openSaveFrameDialog.open();
    }

    function requestCaptureSettingsDialog(dialogType) {
        if (settingsDialogLoader.offered)
            settingsDialogLoader.dialog.open(dialogType);
    }

    // Returns whether the window may close.
    function quit() {
        if (firmwareUpdateInProgress) {
            quitDialog.text = "A firmware update is in progress. Please wait until the update is completed."
                    + " Do you really want to quit Yarvo Studio?";
            quitDialog.open();
            return false;
        }
        Qt.quit();
        return true;
    }

    function toggleFullScreen() {
        if (visibility === Window.FullScreen) {
            showNormal();
            if (maximizedBeforeFullScreen)
                showMaximized();
        } else {
            maximizedBeforeFullScreen = visibility === Window.Maximized;
            showFullScreen();
        }
    }

    function showError(text) {
        errorPopup.informativeText = text;
        errorPopup.open();
    }

    function openDroppedUrls(drop) {
        if (drop.hasUrls)
            studio.openFiles(drop.urls);
    }

    // "&File" becomes "<u>&F</u>ile" while Alt is held, else "File".
    function menuTitle(title) {
        return container.altPressed ? title.replace(/&(.)/g, "<u>&$1</u>") : title.replace(/&/g, "");
    }

    title: (currentFrame !== null && currentFrame.fileName !== "" ? currentFrame.fileName + " - " : "") + "Yarvo Studio"
    minimumWidth: 800 / Screen.devicePixelRatio
    minimumHeight: 450 / Screen.devicePixelRatio

    Component.onCompleted: {
        contentItem.objectName = "applicationWindowContentItem";
        showMaximized();
    }

    onClosing: close.accepted = quit()

    // The quit question asks only because of the update: once it has ended, the question goes.
    onFirmwareUpdateInProgressChanged: {
        if (!firmwareUpdateInProgress && quitDialog.visible)
            quitDialog.close();
    }

    onActiveChanged: {
        if (!active)
            container.altPressed = false;
    }

    // After a popup or menu has closed, the content takes the focus back.
    onActiveFocusItemChanged: {
        if (activeFocusItem !== null && activeFocusItem === contentItem.parent)
            contentItem.forceActiveFocus();
    }

    Connections {
        target: yarvo
        function onError(error) {
            window.showError(error);
        }
    }

    menuBar: MenuBar {
        objectName: "mainMenuBar"

        Menu {
            title: window.menuTitle("&File")

            MenuItem {
                objectName: "menuOpen"
                text: "Open"
                shortcut: "Ctrl+O"
                enabled: window.allowOpenAndSaveFiles
                onClicked: window.requestOpenFrame()
            }
            MenuItem {
                objectName: "menuSave"
                text: "Save"
                shortcut: "Ctrl+S"
                enabled: window.allowOpenAndSaveFiles && window.currentFrame !== null && window.currentFrame.canSave
                onClicked: window.requestSaveFrame()
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuExport"
                text: "Export"
                shortcut: "Ctrl+E"
                enabled: exportDialogLoader.offered && window.allowOpenAndSaveFiles
                onClicked: exportDialogLoader.dialog.open()
            }
            MenuItem {
                objectName: "menuSaveColorImage"
                text: "Save Color Image"
                enabled: colorImageDialogLoader.offered && window.allowOpenAndSaveFiles
                onClicked: colorImageDialogLoader.dialog.open()
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuImportCaptureSettings"
                text: "Import Capture Settings"
                shortcut: "Ctrl+Shift+I"
                enabled: settingsDialogLoader.offered && window.allowOpenAndSaveFiles
                onClicked: window.requestCaptureSettingsDialog(ImportExportCaptureSettingsDialog.Import)
            }
            MenuItem {
                objectName: "menuExport2DCaptureSettings"
                text: "Export 2D Capture Settings"
                shortcut: "Ctrl+Alt+Shift+E"
                enabled: settingsDialogLoader.offered && window.allowOpenAndSaveFiles
                onClicked: window.requestCaptureSettingsDialog(ImportExportCaptureSettingsDialog.Export2D)
            }
            MenuItem {
                objectName: "menuExport3DCaptureSettings"
                text: "Export 3D Capture Settings"
                shortcut: "Ctrl+Shift+E"
                enabled: settingsDialogLoader.offered && window.allowOpenAndSaveFiles
                onClicked: window.requestCaptureSettingsDialog(ImportExportCaptureSettingsDialog.Export3D)
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuExit"
                text: "Exit"
                shortcut: window.quitShortcut
                onClicked: window.quit()
            }
        }

        Menu {
            title: window.menuTitle("&View")

            MenuItem {
                objectName: "menuHistogram"
                text: "Histogram"
                shortcut: "H"
                checkable: true
                checked: mainView.histogramEnabled
                enabled: window.currentFrame !== null
                onClicked: mainView.histogramEnabled = checked
            }
            MenuItem {
                objectName: "menuInformation"
                text: "Information"
                shortcut: "Shift+I"
                checkable: true
                checked: mainView.frameInfoSidePanelEnabled
                enabled: window.currentFrame !== null
                onClicked: mainView.frameInfoSidePanelEnabled = checked
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuReset3DViewWhenOpeningFiles"
                text: "Reset 3D View When Opening Files"
                checkable: true
                checked: studio.reset3DViewWhenOpeningFiles
                onClicked: studio.reset3DViewWhenOpeningFiles = checked
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuResetView"
                text: "Reset View"
                shortcut: "Backspace"
                enabled: window.currentFrame !== null
                onClicked: mainView.resetView()
            }
            MenuItem {
                objectName: "menuResetUiLayout"
                text: "Reset UI Layout"
                onClicked: mainView.resetLayout()
            }
            MenuSeparator {}
            MenuItem {
                objectName: "menuFullScreen"
                text: window.visibility === Window.FullScreen ? "Exit Full Screen Mode" : "Enter Full Screen Mode"
                shortcut: "F11"
                onClicked: window.toggleFullScreen()
            }
        }

        Menu {
            title: window.menuTitle("&Tools")

            MenuItem {
                objectName: "menuInfieldCorrection"
                text: (mainView.sidePanelMode === MainView.Infield ? "Exit " : "") + "Infield Correction"
                enabled: window.primaryCamera !== null && window.primaryCamera.cameraStatus === Camera.Connected
                         && !window.primaryCamera.capturing
                onClicked: mainView.toggleInfieldCorrectionMode()
            }
        }

        Menu {
            title: window.menuTitle("&Help")

            MenuItem {
                objectName: "menuViewHelpOnline"
                text: "View Help Online"
                onClicked: Qt.openUrlExternally(studio.helpUrl)
            }
            MenuItem {
                objectName: "menuAbout"
                text: "About Yarvo Studio"
                onClicked: aboutPopup.open()
            }
            MenuItem {
                objectName: "menuSoftwareUpdateAvailable"
                text: "Software Update Available"
                labelColor: Style.menuItemImportantTextColor
                visible: window.updateAvailable
                onClicked: Util.openDownloadSoftwareUrl()
            }
        }
    }

    FocusScope {
        id: container
        objectName: "container"

        property bool altPressed: false

        anchors.fill: parent
        focus: true

        Keys.onPressed: {
            if (event.key === Qt.Key_Alt)
                altPressed = true;
        }
        Keys.onReleased: altPressed = false
        // A menu or popup that takes the focus also takes the key releases.
        onActiveFocusChanged: {
            if (!activeFocus)
                altPressed = false;
        }

        MainView {
            id: mainView
            objectName: "mainView"
            anchors.fill: parent
            onSaveFrameSettingsRequested: saveFrameSettingsDialog.open(frameView)
        }

        DismissibleNotification {
            objectName: "updateNotification"
            width: 400
            height: 60
            anchors.top: mainView.top
            anchors.topMargin: 15
            anchors.horizontalCenter: mainView.horizontalCenter
            visible: window.updateAvailable && !window.updateNoticeDismissed
            text: "A new version of Yarvo Studio is available. Click here to download the new version from our website."
            onNotificationClicked: Util.openDownloadSoftwareUrl()
            onDismissClicked: window.updateNoticeDismissed = true
        }

        DropArea {
            id: dropArea
            objectName: "fileDropArea"
            anchors.fill: parent
            enabled: window.allowOpenAndSaveFiles
            onDropped: window.openDroppedUrls(drop)
        }

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: dropArea.containsDrag ? 0.05 : 0

            Behavior on opacity {
                NumberAnimation { duration: Style.veryFastAnimation }
            }
        }
    }

    // Drawn over the menu bar, so it sits on the window's root item.
    Rectangle {
        objectName: "unreleasedBuildBanner"
        parent: window.contentItem.parent
        z: 1
        visible: !studio.isOfficialProductionRelease()
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: Style.menuBarHeight
        width: bannerText.implicitWidth + 30
        color: Style.unreleasedBuildWarning.backgroundColor

        Text {
            id: bannerText
            anchors.centerIn: parent
            text: "Non-Production Build: " + studio.version
            color: Style.menuBarTextColor
            font: Style.unreleasedBuildWarning.font
        }
    }

    OpenSaveFrameDialog {
        id: openSaveFrameDialog
        objectName: "openSaveFrameDialog"
        onFailed: window.showError(message)
    }

    DialogLoader {
        id: exportDialogLoader
        offered: window.currentFrame !== null && window.currentFrame.canExport
        sourceComponent: Item {
            property alias dialog: exportDialog
            ExportFrame {
                id: exportDialog
                objectName: "exportFrameDialog"
                onFailed: window.showError(message)
            }
        }
    }

    DialogLoader {
        id: colorImageDialogLoader
        offered: window.currentFrame !== null
        sourceComponent: Item {
            property alias dialog: colorImageDialog
            SaveColorImage {
                id: colorImageDialog
                objectName: "saveColorImageDialog"
                onFailed: window.showError(message)
            }
        }
    }

    DialogLoader {
        id: settingsDialogLoader
        offered: window.primaryCamera !== null
        sourceComponent: Item {
            property alias dialog: settingsDialog
            ImportExportCaptureSettingsDialog {
                id: settingsDialog
                objectName: "captureSettingsDialog"
                onFailed: window.showError(message)
            }
        }
    }

    SaveFrameSettingsDialog {
        id: saveFrameSettingsDialog
        objectName: "saveFrameSettingsDialog"
        onFailed: window.showError(message)
    }

    MessageDialog {
        id: quitDialog
        objectName: "quitDialog"
        title: "Quit Yarvo Studio?"
        icon: StandardIcon.Question
        standardButtons: StandardButton.Yes | StandardButton.Cancel
        onYes: Qt.quit()
    }

    ErrorPopup {
        id: errorPopup
        objectName: "errorPopup"
    }

    About {
        id: aboutPopup
        objectName: "aboutPopup"
    }
}
