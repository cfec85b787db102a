// The program started as the README shows: the default simulated world and a file camera made
// from it by yarvo-sim-capture. The file camera is a camera of its own in the list, beside the
// five simulated ones, in every scan; chosen by the user, it connects and captures its frame.
#include "qt/camera/Camera.h"
#include "qt/frames/Frame3D.h"
#include "qt/views/FrameView3D.h"
#include "sdk/datamodel/CameraInfo.h"
#include "tests/support/SanitizerSlowdown.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <Yarvo/Frame.h>
#include <Yarvo/PointCloud.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
    // Starting the program gets twice the time of each later wait, and both budgets grow by the
    // sanitizer slowdown factor.
    constexpr int startTimeoutMs = 60000 * YarvoTest::sanitizerSlowdown;
    constexpr int workTimeoutMs = 30000 * YarvoTest::sanitizerSlowdown;

    using YarvoQt::Camera;
    using YarvoTest::findInStudio;
    using YarvoTest::studioWindow;
    using YarvoTest::yarvoObject;

    /// What the camera list shows of one camera.
    struct ListEntry
    {
        // Stays null when readEntry is never run for an entry, so the ASSERT_NE below catches a
        // list without an unknown serial number.
        QQuickItem *item = nullptr;
        QString serialNumber;
        QString status;
    };

    // Asks the list view for the delegate at that index through the meta-object system; the result
    // is null while no delegate exists there yet.
    QQuickItem *entryItem(QQuickItem *list, int index)
    {
        QQuickItem *delegate = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, index));
        return delegate;
    }

    /// The entry's first text is "<serial number> (<model name>)".
    ListEntry readEntry(QQuickItem *delegate)
    {
        // Walks every descendant: the one named cameraEntryStatus gives the status, and the first
        // other text containing " (" gives the serial number, cut at its first space, so "ABC12
        // (X)" yields "ABC12".
        ListEntry entry{ delegate, {}, {} };
        for(QQuickItem *text : delegate->findChildren<QQuickItem *>())
        {
            const QString shown = text->property("text").toString();
            if(text->objectName() == "cameraEntryStatus")
            {
                entry.status = shown;
            }
            else if(entry.serialNumber.isEmpty() && shown.contains(" ("))
            {
                entry.serialNumber = shown.section(' ', 0, 0);
            }
        }
        return entry;
    }

    /// As a user clicks: the pointer goes there first.
    void clickCentreOf(QQuickItem *item)
    {
        // The centre is mapped to scene coordinates and rounded to whole pixels, because QTest
        // takes a QPoint.
        const QPoint centre = item->mapToScene(QPointF{ item->width() / 2, item->height() / 2 }).toPoint();
        QTest::mouseMove(studioWindow(), centre);
        QTest::mouseClick(studioWindow(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    /// Asks for a scan and waits for its result; a scan that is running counts.
    ::testing::AssertionResult scanAgain(YarvoQt::Application *yarvo)
    {
        // A running scan is allowed to finish first, so the trigger below asks for a new scan
        // instead of landing inside one.
        if(!QTest::qWaitFor([yarvo] { return !yarvo->scanningForCameras(); }, workTimeoutMs))
        {
            return ::testing::AssertionFailure() << "the scan never ended";
        }
        yarvo->triggerNewScanForCameras();
        return QTest::qWaitFor([yarvo] { return yarvo->hasScannedForCamerasAtLeastOnce(); }, workTimeoutMs)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "no scan result came";
    }

    std::size_t validPoints(const Yarvo::Array2D<Yarvo::PointXYZW> &points)
    {
        // A point counts as valid when its z is not NaN; x and y are not checked.
        return static_cast<std::size_t>(
            std::count_if(points.begin(), points.end(), [](const Yarvo::PointXYZW &p) { return !std::isnan(p.z); }));
    }

    TEST(StudioFileCamera, IsListedBesideTheSimulatedCamerasInEveryScanAndConnectsAndCaptures)
    {
        ASSERT_TRUE(YarvoTest::waitForConnectedStudio(startTimeoutMs));
        // Without a window manager the window keeps its first size; the views need room.
        QQuickWindow *window = studioWindow();
        // The views are laid out by the window size, and every click below goes to coordinates, so
        // the wait confirms the resize took effect first.
        window->setGeometry(0, 0, 1400, 1000);
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->width() == 1400 && window->height() == 1000; }, workTimeoutMs));
        YarvoQt::Application *yarvo = yarvoObject();
        // Cameras are told apart by serial number: one sharing it would leave the list after the first scan.
        for(int scan = 0; scan < 2; ++scan)
        {
            // The scan index goes into the failure message, so it shows which scan failed.
            ASSERT_TRUE(scanAgain(yarvo)) << scan;
        }

        QQuickItem *selector = findInStudio("cameraSelector");
        ASSERT_NE(selector, nullptr);
        // The popup is taken before the click, so the wait can poll its opened property.
        auto *popup = selector->property("popup").value<QObject *>();
        clickCentreOf(selector);
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, workTimeoutMs));
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        // Five simulated cameras plus the file camera.
        ASSERT_EQ(list->property("count").toInt(), 6);
        // Delegates are read by index, and entryItem gives null until the last one exists.
        ASSERT_TRUE(QTest::qWaitFor([list] { return entryItem(list, 5) != nullptr; }, workTimeoutMs));
        const QSet<QString> simulated{ "21ALM0001", "22BTA0002", "22BTL0003", "23GMM0004", "23GMS0005" };
        QSet<QString> listed;
        ListEntry fileCamera;
        for(int index = 0; index < 6; ++index)
        {
            const ListEntry entry = readEntry(entryItem(list, index));
            // Serial numbers tell cameras apart, so each one may be listed only once.
            EXPECT_FALSE(listed.contains(entry.serialNumber)) << "listed twice: " << entry.serialNumber.toStdString();
            listed.insert(entry.serialNumber);
            if(!simulated.contains(entry.serialNumber))
            {
                fileCamera = entry;
            }
        }
        // Removing the file camera's serial must leave exactly the simulated set. With a second
        // unknown serial, fileCamera holds the later one and the other stays in the difference, so
        // the check fails.
        EXPECT_EQ(listed - QSet<QString>{ fileCamera.serialNumber }, simulated);
        ASSERT_NE(fileCamera.item, nullptr) << "no file camera in the list";
        EXPECT_EQ(fileCamera.status, "Available");
        ASSERT_TRUE(YarvoTest::grabStudio().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/studio-file-camera-list.png")));

        clickCentreOf(fileCamera.item);
        ASSERT_TRUE(QTest::qWaitFor(
            [yarvo, &fileCamera] {
                const Camera *primary = yarvo->primaryCamera();
                // The serial alone is not enough: the camera must also reach Connected before
                // capturing.
                return primary->serialNumber() == fileCamera.serialNumber && primary->cameraStatus() == Camera::Connected;
            },
            workTimeoutMs));
        // The selector shows "<serial> (" first, the same form readEntry parses.
        EXPECT_TRUE(selector->property("displayText").toString().startsWith(fileCamera.serialNumber + " ("));

        // Manual capture with the settings as they are: no preset to choose first.
        QQuickItem *methods = findInStudio("captureMethodTabBar");
        ASSERT_NE(methods, nullptr);
        QQuickItem *manual = nullptr;
        // The tab at index 1 is taken as the manual method.
        QMetaObject::invokeMethod(methods, "itemAt", Q_RETURN_ARG(QQuickItem *, manual), Q_ARG(int, 1));
        ASSERT_NE(manual, nullptr);
        clickCentreOf(manual);
        QQuickItem *captureButton = findInStudio("captureButton");
        ASSERT_NE(captureButton, nullptr);
        // A click on a hidden or disabled button would do nothing, so the test waits until it is
        // both shown and enabled.
        ASSERT_TRUE(QTest::qWaitFor([captureButton] { return captureButton->isVisible() && captureButton->isEnabled(); },
                                    workTimeoutMs));
        clickCentreOf(captureButton);
        YarvoQt::FrameView3D *view = yarvo->frameView3D();
        // Frames from a simulated camera do not match, so the wait ends only once the view shows
        // the file camera's capture.
        const auto capturedByFileCamera = [view, &fileCamera] {
            const YarvoQt::Frame3D *frame = view->currentFrame3D();
            return frame != nullptr
                   && frame->cameraInfo().get<Yarvo::CameraInfo::SerialNumber>().value()
                          == fileCamera.serialNumber.toStdString();
        };
        ASSERT_TRUE(QTest::qWaitFor(capturedByFileCamera, workTimeoutMs));
        const YarvoQt::Frame3D *frame = view->currentFrame3D();
        // The file camera's recording is opened directly as the reference: width, height and the
        // count of valid points must equal what the view shows.
        const Yarvo::PointCloud replayed = Yarvo::Frame{ YARVO_TEST_FILE_CAMERA }.pointCloud();
        EXPECT_EQ(frame->width(), static_cast<int>(replayed.width()));
        EXPECT_EQ(frame->height(), static_cast<int>(replayed.height()));
        EXPECT_EQ(validPoints(frame->renderPointCloud()->pointsArray()), validPoints(replayed.copyPointsXYZW()));
        ASSERT_TRUE(YarvoTest::grabStudio().save(QStringLiteral(YARVO_TEST_OUTPUT_DIR "/studio-file-camera-capture.png")));

        // Each unexpected warning goes on its own line of the failure message.
        const QStringList warnings = YarvoTest::unexpectedStudioWarnings();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
} // namespace
