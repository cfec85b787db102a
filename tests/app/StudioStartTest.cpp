// Studio's start-up, its quit and its fatal paths, each in a process of its own whose allocator
// overwrites freed memory.
#include "tests/support/FreedMemoryOverwritten.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
    struct ProcessResult
    {
        int exitCode;
        QString out;
        QString err;
    };

    /// The arguments follow the root QML file.
    ProcessResult runProbe(const QString &qmlFile, const QStringList &environment = {}, const QStringList &arguments = {})
    {
        QProcess process;
        auto processEnvironment = QProcessEnvironment::systemEnvironment();
        YarvoTest::overwriteFreedMemory(processEnvironment);
        for(const QString &variable : environment)
        {
            processEnvironment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        process.setProcessEnvironment(processEnvironment);
        process.start(YARVO_STUDIO_PROBE, QStringList{ QDir{ YARVO_TEST_QML_DIR }.filePath(qmlFile) } + arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << qmlFile.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << qmlFile.toStdString();
        return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                 QString::fromUtf8(process.readAllStandardError()) };
    }

    TEST(StudioStart, QuitFromQmlEndsWithStatus0)
    {
        const ProcessResult run = runProbe("QuitsWhenShown.qml");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("onFatalError")) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains("Box:"));
    }

    TEST(StudioStart, QuitFromTheMainWindowEndsWithStatus0)
    {
        const ProcessResult run = runProbe("MainWindowQuits.qml");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("onFatalError")) << run.err.toStdString();
    }

    // Exit's Alt+F4, pressed while a modal popup holds the keyboard.
    TEST(StudioStart, AltF4OverAModalPopupEndsWithStatus0)
    {
        for(const QString popup : { "about", "error" })
        {
            SCOPED_TRACE(popup.toStdString());
            const ProcessResult run = runProbe("AltF4OverAPopup.qml", {}, { popup });
            EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
            EXPECT_FALSE(run.err.contains("onFatalError")) << run.err.toStdString();
        }
    }

    // Bindings may read them until the window is gone.
    TEST(StudioStart, TheObjectsOfStudioOutliveTheWindow)
    {
        const ProcessResult run = runProbe("ReadsStudioObjectsAtClose.qml");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QRegularExpression{ "At close: update check status [0-3], licences true, system "
                                                         "information true" }))
            << run.err.toStdString();
    }

    // The check's network thread must end while the application still exists; after it, the thread
    // and the events posted to it are left behind.
    TEST(StudioStart, TheUpdateCheckEndsBeforeTheApplication)
    {
        const ProcessResult run = runProbe("QuitsWhenShown.qml");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("Update check ended before the application")) << run.out.toStdString();
    }

    // The tests' displays have no session bus, as a display with no desktop session behind it: Qt's
    // accessibility bridge must not have libdbus start one, which it does by forking from a thread
    // while others run. The program itself starts no process either.
    TEST(StudioStart, StartsNoProcess)
    {
        const ProcessResult run = runProbe("QuitsWhenShown.qml");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("Processes forked: 0\n")) << run.out.toStdString();
    }

    TEST(StudioStart, ScaleFromSettingOrScreen)
    {
        // Xvfb's screens have 96 logical DPI, so the screen gives 1.
        const std::pair<QString, QString> cases[] = {
            { "YS_SCALE_FACTOR=1.5", "scale=1.5" }, { "YS_SCALE_FACTOR=abc", "scale=1" },
            { "YS_SCALE_FACTOR=0.5", "scale=0.5" }, { "YS_SCALE_FACTOR=4", "scale=4" },
            { "QT_SCALE_FACTOR=2", "scale=1" },
        };
        for(const auto &[setting, expected] : cases)
        {
            const ProcessResult run = runProbe("LogsScale.qml", { setting });
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains(expected + "\n")) << setting.toStdString() << "\n" << run.err.toStdString();
        }
    }

    struct FatalCase
    {
        const char *name;
        QString qmlFile;
        QStringList environment;
        QString message; // the message after "An error occurred: ", up to where it may vary
        bool whileRunning; // windows are closed by the asynchronous path
    };

    void PrintTo(const FatalCase &test, std::ostream *stream)
    {
        *stream << test.name;
    }

    class StudioFatalPath : public testing::TestWithParam<FatalCase>
    {};

    TEST_P(StudioFatalPath, EndsWithTheMessageAndStatus1)
    {
        const FatalCase &test = GetParam();
        const ProcessResult run = runProbe(test.qmlFile, test.environment);
        EXPECT_EQ(run.exitCode, 1);
        const QString text = "An error occurred: " + test.message;
        EXPECT_TRUE(run.out.contains("Box: " + text)) << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("\nError: " + text)) << run.err.toStdString();
        // Qt's debug stream puts a blank after each item, also after the ": ".
        EXPECT_TRUE(run.err.contains("onFatalError :  \"")) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("Closing and deleting window"), test.whileRunning) << run.err.toStdString();
    }

    const QString qmlDirUrl = QUrl::fromLocalFile(YARVO_TEST_QML_DIR).toString();

    INSTANTIATE_TEST_SUITE_P(
        Scenarios,
        StudioFatalPath,
        testing::Values(
            FatalCase{ "BindingErrorAtStart", "BindingErrorAtStart.qml", {},
                       "QML error: " + qmlDirUrl + "/BindingErrorAtStart.qml:7: TypeError: Cannot read property 'width' of null", false },
            FatalCase{ "BindingErrorLater", "BindingErrorLater.qml", {},
                       "QML error: " + qmlDirUrl + "/BindingErrorLater.qml:9: TypeError: Cannot read property 'item' of null", true },
            FatalCase{ "SyntaxError", "SyntaxError.qml", {}, "QML error: " + qmlDirUrl + "/SyntaxError.qml:", false },
            FatalCase{ "MissingFile", "NoSuchFile.qml", {}, "QML error: " + qmlDirUrl + "/NoSuchFile.qml: No such file or directory", false },
            FatalCase{ "FatalErrorFromQml", "FatalErrorFromQml.qml", {}, "stopped by QML", true },
            FatalCase{ "FatalErrorInTheMainWindow", "MainWindowFatalError.qml", {}, "stopped in the main window", true },
            FatalCase{ "NotAWindow", "NotAWindow.qml", {}, "The main QML component is not a window.", false },
            FatalCase{ "ScaleSettingOutOfRange", "QuitsWhenShown.qml", { "YS_SCALE_FACTOR=1e30" },
                       "The environment variable YS_SCALE_FACTOR is \"1e30\", but the UI scale must be a number from 0.5 to 4.", false },
            FatalCase{ "SoftwareSceneGraph", "QuitsWhenShown.qml", { "QT_QUICK_BACKEND=software" },
                       "Invalid Qt SceneGraphBackend: \"software\". Only the OpenGL backend is supported.", false }),
        [](const auto &info) { return std::string{ info.param.name }; });

    TEST(StudioStart, FatalErrorLogsTheQmlErrorsFirst)
    {
        const ProcessResult run = runProbe("BindingErrorLater.qml");
        const int report = run.err.indexOf("QML errors:");
        ASSERT_GE(report, 0) << run.err.toStdString();
        EXPECT_GT(run.err.indexOf("(Aborting program due to QML errors)"), report);
    }
} // namespace
