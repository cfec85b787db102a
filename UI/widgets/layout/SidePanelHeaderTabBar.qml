import QtQuick 2.11
import "/UI/Style.js" as Style

SidePanelTabBar {
    implicitHeight: Style.sidePanelHeaderTabBarHeight + 2 * topPadding
    radius: 5
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
}
