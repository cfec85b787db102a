import QtQuick 2.11

QtObject {
    enum Status { Unknown, UpToDate, UpdateAvailable, Failed }

    property int status: 0
    property string newestVersion: ""
    property string softwareDownloadUrl: "http://download.invalid/download-software"
}
