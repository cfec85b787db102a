import QtQuick 2.11

FileDialogBase {
    selectExisting: false
}
