import QtQuick 2.11
import QtQuick.Controls 2.4 as QC
import QtTest 1.2
import "qrc:/UI/theme"
import "qrc:/UI/widgets"
import "qrc:/UI/widgets/layout"
import "qrc:/UI"
import "qrc:/UI/Style.js" as Style

// Shows the themed controls and widgets in a real window and saves a screenshot
// (theme-gallery.png in the build folder) for a person to look at.
Rectangle {
    id: root
    width: 1000
    height: 620
    color: Style.frameViewPointCloudBackgroundColor

    property bool capturing: false

    MenuBar {
        id: menuBar
        width: parent.width
        Menu {
            title: "File"
            MenuItem { text: "Open"; shortcut: "Ctrl+O" }
        }
        Menu {
            title: "<u>V</u>iew"
        }
    }

    Column {
        x: 20
        y: menuBar.height + 20
        spacing: 14

        Row {
            spacing: 10
            Button { text: "Capture" }
            Button { text: "Disabled"; enabled: false }
            Button { id: hoveredButton; text: "Hovered" }
            ComboBox { width: 180; model: ["Auto (Scene analysis)", "Preset"] }
        }

        Row {
            spacing: 20
            CheckBox { checked: true; text: "Check" }
            Switch { checked: true }
            Switch { checked: false }
            Slider { width: 200; value: 0.4 }
            ProgressBar { width: 150; value: 0.6; anchors.verticalCenter: parent.verticalCenter }
        }

        TabBar {
            width: 360
            TabButton { text: "General" }
            TabButton { text: "Compute Device Info" }
        }

        PanelMenuBar {
            width: 560
            PanelMenuButtonMenu { width: 100; title: "Color" }
            PanelMenuButtonCheckbox { text: "Mesh"; checked: true }
            PanelMenuButton { text: "Reset"; arrowEnabled: false }
        }

        DismissibleNotification {
            width: 400
            height: 60
            text: "A new version of Yarvo Studio is available. Click here to download the new version from our website."
        }

        Row {
            spacing: 12
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/error_red.svg" }
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/warning.svg" }
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/info.svg" }
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/target.svg" }
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/3d_rotation.svg" }
            SvgImage { width: 48; height: 48; source: "qrc:/UI/images/more_horizontal.svg" }
            SvgImage { width: 24; height: 24; source: "qrc:/UI/images/clear.svg" }
            Rectangle {
                width: 24; height: 24; color: "white"
                SvgImage { anchors.fill: parent; source: "qrc:/UI/images/clear_dark.svg" }
            }
            SvgImage { width: 10; height: 10; source: "qrc:/UI/images/arrow_dropdown.svg" }
            SvgImage { width: 150; height: 81; source: "qrc:/UI/images/connecting_camera.svg" }
            SvgImage { width: 300; height: 81; source: "qrc:/UI/images/yarvo_logo.svg" }
        }
    }

    SidePanel {
        anchors.right: parent.right
        anchors.top: menuBar.bottom
        anchors.bottom: parent.bottom
        expandedWidth: Style.sidePanelExpandedWidth

        SidePanelSection {
            headerText: "Cameras"
            headerMenu: Component {
                SidePanelMoreMenu {
                    MenuItem { text: "Scan for connected cameras" }
                }
            }
            SidePanelLabel { width: parent.width; text: "This camera is available." }
            SidePanelTabBar { model: [["Assisted", ""], ["Manual", ""]]; currentIndex: 1 }
        }

        SidePanelSection {
            headerText: "Acquisition 1"
            collapsed: true
            collapsedContent: Component {
                Text { text: "ET: 10000  |  A: 5.66  |  B: 1.80  |  G: 1.00"; color: Style.sidePanelTextColor; height: 17 }
            }
            Item { width: 10; height: 50 }
        }
    }

    TestCase {
        name: "ThemeGallery"
        when: windowShown

        function test_screenshot() {
            mouseMove(hoveredButton, 10, 10);
            wait(400);
            var image = grabImage(root);
            image.save(screenshotDir + "/theme-gallery.png");
            compare(image.width, root.width);
        }
    }
}
