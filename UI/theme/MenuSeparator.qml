import QtQuick 2.11
import QtQuick.Controls 2.4 as QC

QC.MenuSeparator {
    topPadding: visible ? 4 : 0
    bottomPadding: visible ? 4 : 0
    height: visible ? implicitHeight : 0
}
