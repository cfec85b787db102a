// The program as a user first sees it: the default simulated world, the maximized window, the
// camera list and the About popup with its notices, each grabbed to a PNG in the build folder.
#include "qt/camera/Camera.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
    constexpr int startTimeoutMs = 60000; // the machine running the suite may be loaded
    constexpr int popupTimeoutMs = 20000;


    using YarvoTest::findInStudio;

    // Writes the grab to YARVO_TEST_OUTPUT_DIR as "studio-<name>.png", so "camera-list" gives
    // studio-camera-list.png. A failed ASSERT here returns only from this helper: the failure is
    // still recorded, but the calling test goes on.
    void saveScreenshot(const char *name)
    {
        const QImage screenshot = YarvoTest::grabStudio();
        ASSERT_FALSE(screenshot.isNull()) << name;
        ASSERT_TRUE(screenshot.save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/studio-%1.png").arg(QLatin1String(name))));
    }

    // Reads the QML property "opened" through the meta-object. A popup without that property gives
    // an invalid QVariant, which reads as false.
    bool isOpened(QObject *popup)
    {
        return popup->property("opened").toBool();
    }

    // Emits the "clicked" signal by name, so the QML handlers run without a mouse event and
    // without the button being under a pointer.
    void click(QObject *button)
    {
        QMetaObject::invokeMethod(button, "clicked");
    }

    /// The texts shown inside the item, in its visual tree (where repeated items live too).
    QStringList textsIn(QQuickItem *item)
    {
        // Walks depth first and puts a parent's text before its descendants' texts. An item with
        // an empty or missing "text" is skipped, but its children are still searched. For example,
        // a delegate holding a label "21ALM0001 (…)" and a status "Connected" yields both, in tree
        // order.
        QStringList texts;
        for(QQuickItem *child : item->childItems())
        {
            const QString text = child->property("text").toString();
            if(!text.isEmpty())
            {
                texts << text;
            }
            texts << textsIn(child);
        }
        return texts;
    }

    class StudioScreenshots : public ::testing::Test
    {
    protected:
        // Each case may run in its own process: every one starts from the started program.
        void SetUp() override
        {
            // An ASSERT failing in SetUp skips the test body, so no case runs against a program
            // that never connected.
            ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
        }

        void TearDown() override
        {
            // TearDown runs after every case, including failed ones, so warnings logged during a
            // case are reported with it.
            const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        }
    };

    TEST_F(StudioScreenshots, OpensMaximizedWithTheFirstSimulatedCameraConnected)
    {
        EXPECT_TRUE(YarvoTest::studioWindow()->windowStates().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(YarvoTest::yarvoObject()->primaryCamera()->serialNumber(), "21ALM0001");
        QQuickItem *selector = findInStudio("cameraSelector");
        ASSERT_NE(selector, nullptr);
        EXPECT_TRUE(selector->isVisible());
        // Only the serial and the " (" after it are checked; the text inside the brackets may
        // vary.
        EXPECT_TRUE(selector->property("displayText").toString().startsWith("21ALM0001 ("));
        saveScreenshot("window");
    }

    TEST_F(StudioScreenshots, CameraListShowsAllFiveWithTheirStates)
    {
        QQuickItem *selector = findInStudio("cameraSelector");
        ASSERT_NE(selector, nullptr);
        auto *popup = selector->property("popup").value<QObject *>();
        ASSERT_NE(popup, nullptr);
        // Opened through the popup's own "open" method rather than by clicking the selector.
        QMetaObject::invokeMethod(popup, "open");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return isOpened(popup); }, popupTimeoutMs));
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(list, nullptr);
        // Exactly five entries are required; with any other count, the loop below would index
        // delegates that do not exist.
        ASSERT_EQ(list->property("count").toInt(), 5);
        // "itemAtIndex" returns null for a delegate that has not been created yet, which is why
        // the wait below polls it.
        const auto entry = [list](int index) {
            QQuickItem *delegate = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, index));
            return delegate;
        };
        // Delegates are made after the popup opens.
        ASSERT_TRUE(QTest::qWaitFor([&entry] { return entry(4) != nullptr; }, popupTimeoutMs));
        // Keyed by serial, so the order of the list does not matter. A duplicate serial would
        // overwrite an entry and leave fewer than five, failing the comparison.
        std::map<QString, QString> statusBySerial;
        for(int index = 0; index < 5; ++index)
        {
            QQuickItem *delegate = entry(index);
            ASSERT_NE(delegate, nullptr) << index;
            auto *status = delegate->findChild<QQuickItem *>("cameraEntryStatus");
            ASSERT_NE(status, nullptr) << index;
            const QStringList texts = textsIn(delegate);
            ASSERT_FALSE(texts.isEmpty()) << index;
            // The serial is the first word of the first text containing " (": "22BTA0002 (x)"
            // gives "22BTA0002". If no text has " (", value(0) yields an empty key.
            statusBySerial[texts.filter(" (").value(0).section(' ', 0, 0)] = status->property("text").toString();
        }
        const std::map<QString, QString> expected{ { "21ALM0001", "Connected" },
                                                   { "22BTA0002", "Available" },
                                                   { "22BTL0003", "Busy" },
                                                   { "23GMM0004", "FW Update Required" },
                                                   { "23GMS0005", "Inaccessible" } };
        EXPECT_EQ(statusBySerial, expected);
        saveScreenshot("camera-list");
        QMetaObject::invokeMethod(popup, "close");
        // Waits on "visible" rather than "opened", so the case ends only once the popup is
        // actually gone.
        EXPECT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, popupTimeoutMs));
    }

    TEST_F(StudioScreenshots, AboutPopupWithLegalNoticesAndSystemInfo)
    {
        auto *about = findInStudio<QObject>("aboutPopup");
        auto *menuAbout = findInStudio<QObject>("menuAbout");
        ASSERT_NE(about, nullptr);
        ASSERT_NE(menuAbout, nullptr);
        // Both objects are looked up before the click, so the about popup must already exist while
        // it is closed.
        click(menuAbout);
        ASSERT_TRUE(QTest::qWaitFor([about] { return isOpened(about); }, popupTimeoutMs));
        saveScreenshot("about");

        auto *legalNotice = findInStudio<QObject>("legalNotice");
        ASSERT_NE(legalNotice, nullptr);
        click(findInStudio<QObject>("legalNoticesButton"));
        ASSERT_TRUE(QTest::qWaitFor([legalNotice] { return isOpened(legalNotice); }, popupTimeoutMs));
        QQuickItem *licenses = findInStudio("licenseList");
        ASSERT_NE(licenses, nullptr);
        // More than one text item must be present in the license list.
        EXPECT_GT(textsIn(licenses).size(), 1);
        saveScreenshot("legal-notices");
        QMetaObject::invokeMethod(legalNotice, "close");
        // The legal notice is closed and its disappearance awaited before system info opens, so
        // the next grab does not show it.
        ASSERT_TRUE(QTest::qWaitFor([legalNotice] { return !legalNotice->property("visible").toBool(); }, popupTimeoutMs));

        auto *systemInfo = findInStudio<QObject>("systemInfo");
        ASSERT_NE(systemInfo, nullptr);
        click(findInStudio<QObject>("systemInfoButton"));
        ASSERT_TRUE(QTest::qWaitFor([systemInfo] { return isOpened(systemInfo); }, popupTimeoutMs));
        // The OpenGL strings arrive from the render thread.
        EXPECT_TRUE(QTest::qWaitFor(
            [systemInfo] {
                const QVariantList rows = systemInfo->property("generalRows").toList();
                // Each row is itself a list. The wait ends once row 1 has a non-empty entry at
                // column 1. A row that is too short makes value(1) give an empty string, so
                // polling continues.
                return rows.size() > 1 && !rows.at(1).toList().value(1).toString().isEmpty();
            },
            popupTimeoutMs));
        // The wait above is an EXPECT, so this grab is still saved even when the strings never
        // arrived.
        saveScreenshot("system-info");
    }
} // namespace
