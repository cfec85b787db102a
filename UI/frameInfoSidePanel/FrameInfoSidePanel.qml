import QtQuick 2.11
import "../widgets/layout"

// Placeholder: the information trees of the current frame come with the frame-information work.
SidePanel {
}
