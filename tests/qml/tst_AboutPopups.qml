import QtQuick 2.11
import QtQuick.Window 2.11
import QtTest 1.2
import com.yarvo 1.0
import "qrc:/UI"

Item {
    id: root
    width: 1000
    height: 700

    property QtObject yarvo: MockYarvo {}
    property QtObject studio: MockStudio {
        application: root.yarvo
    }

    About {
        id: about
    }

    TestCase {
        name: "AboutPopups"
        when: windowShown

        function test_noticeFollowsUpdateStatus_data() {
            return [
                { tag: "unknown", status: SoftwareUpdate.Unknown, upToDateShown: false, noticeShown: true },
                { tag: "up to date", status: SoftwareUpdate.UpToDate, upToDateShown: true, noticeShown: false },
                { tag: "available", status: SoftwareUpdate.UpdateAvailable, upToDateShown: false, noticeShown: true,
                  notice: "Software update is available (2.12.0).\nClick here to download." },
                { tag: "failed", status: SoftwareUpdate.Failed, upToDateShown: false, noticeShown: true }
            ];
        }

        function test_noticeFollowsUpdateStatus(data) {
            studio.softwareUpdate.newestVersion = "2.12.0";
            studio.softwareUpdate.status = data.status;
            about.open();
            tryCompare(about, "opened", true);
            var notice = findChild(about.contentItem, "aboutNotice");
            compare(notice.visible, data.noticeShown);
            if (data.notice !== undefined)
                compare(notice.text, data.notice);
            if (data.status === SoftwareUpdate.Failed)
                verify(notice.text.indexOf("Failed to retrieve information about newest software version.\n") === 0);
            about.close();
            tryCompare(about, "visible", false);
        }

        function test_legalNoticeReopensOnMakersLicence() {
            var legalNotice = findChild(about, "legalNotice");
            legalNotice.open();
            tryCompare(legalNotice, "opened", true);
            compare(legalNotice.licenseList.length, 4);
            compare(legalNotice.currentText, studio.licenses.yarvo.text);
            legalNotice.currentActiveLicense = 2;
            compare(legalNotice.currentText, "Mozilla Public License Version 2.0");
            grabImage(root).save(screenshotDir + "/legal-notice-mock.png");
            legalNotice.close();
            tryCompare(legalNotice, "visible", false);
            compare(legalNotice.currentActiveLicense, 0);
        }

        function test_systemInfoClipboardText() {
            var systemInfo = findChild(about, "systemInfo");
            systemInfo.open();
            tryCompare(systemInfo, "opened", true);
            grabImage(root).save(screenshotDir + "/system-info-mock.png");
            var scale = Screen.devicePixelRatio.toFixed(3);
            compare(systemInfo.clipboardText(),
                    "Version: 2.11.0+95829246-1\nGL_RENDERER: llvmpipe (LLVM 15.0.6, 256 bits)\nGL_VENDOR: Mesa\n"
                    + "GL_VERSION: 4.5 (Compatibility Profile) Mesa 22.3.6\nStudio GUI scale: " + scale + "\n"
                    + "\n\nCompute Device Info:\nN/A");
            systemInfo.close();
        }
    }
}
