import QtQuick 2.11
import com.yarvo 1.0

// Stand-in for the context property "studio" (the application object).
QtObject {
    property QtObject application: null

    property string version: "2.11.0+95829246-1"
    property string copyrightString: "Copyright 2015-2026 Yarvo AS. All rights reserved."
    property url helpUrl: "https://support.yarvo.invalid"
    property url helpUrlNoCameraFound: "https://support.yarvo.invalid/latest/support/yarvo-studio-no-camera-found.html"
    property url helpUrlAboutInfieldCorrection: "https://support.yarvo.invalid/latest/academy/camera/infield-correction.html"
    property url helpUrlSetCameraNetworkSettings: "https://support.yarvo.invalid/en/latest/network.html"
    property QtObject licenses: QtObject {
        property QtObject yarvo: QtObject {
            property string name: "Yarvo Software License"
            property string text: "Yarvo Software License\n\nPermission is granted to use this software with Yarvo cameras."
        }
        property var thirdParty: [
            licenseComponent.createObject(null, { name: "Boost Software License", text: "Boost Software License - Version 1.0" }),
            licenseComponent.createObject(null, { name: "Eigen", text: "Mozilla Public License Version 2.0" }),
            licenseComponent.createObject(null, { name: "Ubuntu Font Licence", text: "UBUNTU FONT LICENCE Version 1.0" })
        ]
    }
    property QtObject softwareUpdate: SoftwareUpdate {}
    property QtObject systemInfo: QtObject {
        property string qtVersion: "5.15.8"
        property string glRenderer: "llvmpipe (LLVM 15.0.6, 256 bits)"
        property string glVendor: "Mesa"
        property string glVersion: "4.5 (Compatibility Profile) Mesa 22.3.6"
    }
    property real scale: 1
    property bool reset3DViewWhenOpeningFiles: true
    property bool officialRelease: true
    property string clipboard: ""
    property var fatalErrors: []

    property Component licenseComponent: Component {
        QtObject {
            property string name
            property string text
        }
    }

    function openFile(url) { application.openFiles([url], reset3DViewWhenOpeningFiles); }
    function openFiles(urls) { application.openFiles(urls, reset3DViewWhenOpeningFiles); }
    function checkForSoftwareUpdate() {}
    function copyToClipboard(text) { clipboard = text; }
    function fatalError(error) { fatalErrors = fatalErrors.concat([error]); }
    function isOfficialProductionRelease() { return officialRelease; }
}
