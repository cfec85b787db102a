import QtQuick 2.11
import "../sidePanelWidgets"
import "../widgets/layout"

// Placeholder holding the camera list; the capture panel work completes it.
SidePanel {
    function resetLayout() {
        panelEnabled = true;
    }

    Cameras {
        objectName: "cameras"
    }
}
