// One Studio for the whole process (it is the Qt application), started the way main starts it.
#include "app/ProductInfo.h"
#include "app/Studio.h"
#include "app/SystemInfo.h"
#include "app/UiScale.h"
#include "tests/support/CapturedQtMessages.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace
{
    // Set by main to its stack object before RUN_ALL_TESTS; every test runs while that object
    // exists.
    Studio *studio = nullptr;
    // Points to the capture that main creates before Studio, so messages logged during Studio's
    // start-up are included.
    YarvoTest::CapturedQtMessages *messages = nullptr;

    QQuickWindow *rootWindow()
    {
        for(QWindow *window : QGuiApplication::topLevelWindows())
        {
            if(window->objectName() == "rootWindow")
            {
                // Returns null when the window named "rootWindow" is not a QQuickWindow.
                return qobject_cast<QQuickWindow *>(window);
            }
        }
        return nullptr;
    }

    TEST(Studio, RemovesQtsScaleVariables)
    {
        // main sets all three variables before constructing Studio, so finding them unset shows
        // that Studio removed them.
        for(const char *variable : { "QT_SCALE_FACTOR", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS" })
        {
            EXPECT_FALSE(qEnvironmentVariableIsSet(variable)) << variable;
        }
    }

    TEST(Studio, NamesTheApplicationAndTheGuiThread)
    {
        EXPECT_EQ(QCoreApplication::applicationName(), "Yarvo Studio");
        EXPECT_EQ(QThread::currentThread()->objectName(), "guiThread");
    }

    TEST(Studio, UsesTheEmbeddedUbuntuFont)
    {
        EXPECT_TRUE(QFontDatabase{}.families().contains("Ubuntu"));
        const QFont font = QGuiApplication::font();
        EXPECT_EQ(font.family(), "Ubuntu");
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_EQ(QFontInfo{ font }.family(), "Ubuntu"); // the font really resolves, no substitute
        EXPECT_TRUE(QFontDatabase{}.bold("Ubuntu", "Bold"));
    }

    TEST(Studio, ScaleFollowsTheScreenWithoutASetting)
    {
        const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        // The setting is empty because main unsets YS_SCALE_FACTOR, and the QT_SCALE_FACTOR=2 set
        // in main must not count: the scale comes from the screen's DPI alone.
        EXPECT_FLOAT_EQ(studio->scale(), initialUiScale({}, dpi));
    }

    TEST(Studio, RootWindowSeesStudioAndTheSoftwareUpdateType)
    {
        QQuickWindow *window = rootWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->property("studioObject").value<QObject *>(), studio);
        EXPECT_EQ(window->property("unknownUpdateStatus").toInt(), SoftwareUpdate::Unknown);
        EXPECT_EQ(qmlEngine(window)->rootContext()->contextProperty("studio").value<QObject *>(), studio);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The first grabs after exposure may still be null, so this polls for up to 5 s before
        // taking the grab that is kept.
        QTRY_VERIFY_WITH_TIMEOUT(!window->grabWindow().isNull(), 5000);
        const QImage screenshot = window->grabWindow();
        screenshot.save(YARVO_TEST_OUTPUT_DIR "/studio-minimal-window.png");
        // The version text is drawn in white on the darker background.
        bool hasTextPixels = false;
        for(int y = 0; y < screenshot.height() && !hasTextPixels; ++y)
        {
            for(int x = 0; x < screenshot.width() && !hasTextPixels; ++x)
            {
                // The top-left pixel is taken as the background. A pixel counts as text when its
                // gray level, on qGray's 0–255 scale, is more than 60 above it; with a background
                // of 40, anything above 100 counts.
                hasTextPixels = qGray(screenshot.pixel(x, y)) > qGray(screenshot.pixel(0, 0)) + 60;
            }
        }
        EXPECT_TRUE(hasTextPixels) << "the window looks blank";
    }

    TEST(Studio, ReadsTheOpenGLStringsOnceTheSceneGraphRuns)
    {
        auto *systemInfo = qobject_cast<SystemInfo *>(studio->systemInfo());
        ASSERT_NE(systemInfo, nullptr);
        EXPECT_EQ(systemInfo->qtVersion(), qVersion());
        QTRY_VERIFY_WITH_TIMEOUT(!systemInfo->glVersion().isEmpty(), 10000);
        EXPECT_FALSE(systemInfo->glRenderer().isEmpty());
        EXPECT_FALSE(systemInfo->glVendor().isEmpty());
    }

    TEST(Studio, SystemInfoWithoutOpenGLContextLogsAndKeepsItsStrings)
    {
        // Built with a null argument; running readOpenGLStrings on a separate thread and joining
        // makes the call finish off the GUI thread.
        SystemInfo systemInfo{ nullptr };
        QSignalSpy spy{ &systemInfo, &SystemInfo::glRendererChanged };
        std::thread{ [&systemInfo] { systemInfo.readOpenGLStrings(); } }.join();
        // Delivers any queued signal before the spy is counted, so a count of 0 means no change
        // was emitted at all.
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages->contains("OpenGL Context: null!"));
        EXPECT_TRUE(systemInfo.glRenderer().isEmpty());
        EXPECT_EQ(spy.count(), 0);
    }

    TEST(Studio, LogsFrameTimesWithDebugFps)
    {
        // main sets YS_DEBUG_FPS before Studio starts, to an empty value, and that is enough for
        // the frame-time log to appear.
        QTRY_VERIFY_WITH_TIMEOUT(messages->contains("Frame times last second: Min: "), 10000);
    }

    TEST(Studio, StartsTheFirstSoftwareUpdateCheck)
    {
        auto *update = qobject_cast<SoftwareUpdate *>(studio->softwareUpdate());
        ASSERT_NE(update, nullptr);
        // main points the check at port 9 on the loopback address, so Failed is the only status it
        // can end with.
        QTRY_COMPARE_WITH_TIMEOUT(update->status(), SoftwareUpdate::Failed, 10000); // nothing listens there
    }

    // The check asks for the newest version and nothing else: the camera start-up ran once.
    TEST(Studio, CheckingForUpdatesLeavesTheCameraStartUpAlone)
    {
        QQuickWindow *window = rootWindow();
        ASSERT_NE(window, nullptr);
        auto *application = qobject_cast<YarvoQt::Application *>(
            qmlEngine(window)->rootContext()->contextProperty("yarvo").value<QObject *>());
        ASSERT_NE(application, nullptr);
        // The compute device comes from the camera start-up. Waiting for it makes the count below
        // measure only what the second check causes.
        QTRY_VERIFY_WITH_TIMEOUT(application->computeDevice() != nullptr, 10000);
        YarvoQt::ComputeDevice *device = application->computeDevice();
        QSignalSpy deviceChanges{ application, &YarvoQt::Application::computeDeviceChanged };

        studio->checkForSoftwareUpdate();
        // Tasks run in posting order: once this one is back, any start-up task posted by the check
        // would have delivered its result.
        bool marked = false;
        // The task goes to the API thread and posts back to the owner thread; marked turns true
        // only after both queues have passed it.
        application->runInApiThread([&](Yarvo::Application &) { application->runInOwnerThread([&] { marked = true; }); });
        QTRY_VERIFY_WITH_TIMEOUT(marked, 10000);
        EXPECT_EQ(deviceChanges.count(), 0);
        EXPECT_EQ(application->computeDevice(), device);
    }

    TEST(Studio, ResetOf3DViewEmitsOnlyOnChange)
    {
        QSignalSpy spy{ studio, &Studio::reset3DViewWhenOpeningFilesChanged };
        // The default is true, so setting true first must not emit.
        EXPECT_TRUE(studio->reset3DViewWhenOpeningFiles());
        studio->setReset3DViewWhenOpeningFiles(true);
        EXPECT_EQ(spy.count(), 0);
        studio->setReset3DViewWhenOpeningFiles(false);
        studio->setReset3DViewWhenOpeningFiles(false);
        EXPECT_EQ(spy.count(), 1);
        studio->setReset3DViewWhenOpeningFiles(true);
        EXPECT_EQ(spy.count(), 2);
    }

    TEST(Studio, CopiesToTheClipboard)
    {
        studio->copyToClipboard("GL_VERSION: 4.5\n");
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "GL_VERSION: 4.5\n");
    }

    TEST(Studio, ProductTextsAndSecureHelpLinks)
    {
        // The exact version and release flags are those of the build under test.
        EXPECT_EQ(studio->version(), "2.11.0+95829246-1");
        EXPECT_EQ(studio->copyrightString(), ProductInfo::copyrightNotice);
        EXPECT_TRUE(studio->isOfficialProductionRelease());
        for(const QUrl &url : { studio->helpUrl(), studio->helpUrlNoCameraFound(), studio->helpUrlAboutInfieldCorrection(),
                                studio->helpUrlSetCameraNetworkSettings() })
        {
            EXPECT_EQ(url.scheme(), "https") << url.toString().toStdString();
        }
        EXPECT_EQ(studio->helpUrlNoCameraFound().path(), "/latest/support/yarvo-studio-no-camera-found.html");
    }
} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // With --gtest_list_tests, the tests are only listed and Studio is never created.
    if(testing::GTEST_FLAG(list_tests))
    {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    // These scale variables are set before Studio is constructed, so RemovesQtsScaleVariables can
    // see that Studio cleared them.
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    qputenv("QT_SCREEN_SCALE_FACTORS", "2");
    // Unset so that the scale follows the screen, as ScaleFollowsTheScreenWithoutASetting expects.
    qunsetenv("YS_SCALE_FACTOR");
    qputenv("YS_DEBUG_FPS", "");
    // Created before Studio, so Qt messages from its construction onward are captured.
    YarvoTest::CapturedQtMessages capturedMessages;
    messages = &capturedMessages;
    // Same setup as the probe program: the minimal root QML and an update URL on port 9, where
    // nothing listens.
    Studio application{ argc,
                        argv,
                        {},
                        StudioSetup{ QUrl::fromLocalFile(YARVO_TEST_QML_DIR "/Minimal.qml"),
                                     QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
    studio = &application;
    // The tests run inside Studio's lifetime; application and capturedMessages are destroyed only
    // after RUN_ALL_TESTS returns.
    return RUN_ALL_TESTS();
}
