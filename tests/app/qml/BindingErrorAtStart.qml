import QtQuick 2.11
import QtQuick.Window 2.11

Window {
    property var missing: null
    visible: true
    width: missing.width
    height: 240
}
