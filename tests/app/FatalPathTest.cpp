/*
 * Starts the fatal-path probe program as a child process for one scenario and checks its exit
 * status and both output streams. The probe prints every modal box it closes as "Box: <text>" on
 * standard output, and the error report is the last line of standard error. Parameterised cases
 * check that the fatal-error scenarios all end with the same box text and status 1. Separate tests
 * cover window closing, a second fatal error, an OpenGL refusal, an exception raised before the
 * GUI exists, and X11 start-up.
 */
#include <QProcess>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{
    struct ProcessResult
    {
        QProcess::ExitStatus exitStatus;
        int exitCode;
        QString out;
        QString err;
    };

    // Extra variables are layered over the inherited environment, DISPLAY included, because the
    // probe needs a real X display.
    ProcessResult runProbe(const QString &scenario, const QMap<QString, QString> &extraEnvironment = {})
    {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        for(auto it = extraEnvironment.begin(); it != extraEnvironment.end(); ++it)
        {
            environment.insert(it.key(), it.value());
        }
        process.setProcessEnvironment(environment);
        process.start(YARVO_FATAL_PROBE, { scenario });
        EXPECT_TRUE(process.waitForFinished(60000)) << scenario.toStdString();
        return { process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                 QString::fromUtf8(process.readAllStandardError()) };
    }

    struct FatalCase
    {
        const char *scenario;
        QString boxText;
    };

    void PrintTo(const FatalCase &c, std::ostream *os)
    {
        *os << c.scenario;
    }

    class FatalPath : public testing::TestWithParam<FatalCase>
    {};

    TEST_P(FatalPath, EndsWithErrorBoxMessageAndStatus1)
    {
        const ProcessResult run = runProbe(GetParam().scenario);
        // A crash makes the remaining checks meaningless, so this stops the test and shows
        // standard error.
        ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, 1);
        const QString text = "An error occurred: " + GetParam().boxText;
        EXPECT_TRUE(run.out.contains("Box: " + text)) << run.out.toStdString();
        // endsWith, not equality, because log lines may come before the final report.
        EXPECT_TRUE(run.err.endsWith("Error: " + text + "\n")) << run.err.toStdString();
    }

    INSTANTIATE_TEST_SUITE_P(Scenarios,
                             FatalPath,
                             testing::Values(FatalCase{ "slot-throws", "Exception: boom" },
                                             FatalCase{ "unknown-exception", "Unknown exception." },
                                             FatalCase{ "after-file-dialog", "Exception: after dialog" },
                                             FatalCase{ "worker-thread", "Exception: from worker" }),
                             [](const auto &info) {
                                 // Test names drop the dashes: "slot-throws" becomes "slotthrows".
                                 return QString{ info.param.scenario }.remove('-').toStdString();
                             });

    TEST(FatalPath, ClosesWindowsBeforeTheBox)
    {
        const ProcessResult run = runProbe("slot-throws");
        // The fatal path closes the probe's heap window and logs it before showing the box.
        EXPECT_TRUE(run.err.contains("Closing and deleting window with title \"probe window\""));
    }

    TEST(FatalPath, SecondFatalErrorIsOnlyLogged)
    {
        const ProcessResult run = runProbe("second-fatal");
        EXPECT_EQ(run.exitCode, 1);
        // The second throw, 50 ms after the first, happens while the first box is still up, since
        // the probe closes a box no sooner than one 200 ms tick after seeing it.
        EXPECT_TRUE(run.err.contains("Application is already shutting down due to prior fatal error"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith("Error: An error occurred: Exception: first\n")) << run.err.toStdString();
    }

    TEST(FatalPath, OpenGLBelow3IsRefusedAtStart)
    {
        // The Mesa override makes the driver report OpenGL 2.1, and the refusal ends the program
        // before the scenario's own throw.
        const ProcessResult run = runProbe("slot-throws", { { "MESA_GL_VERSION_OVERRIDE", "2.1" } });
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.endsWith(
            "Error: An error occurred: OpenGL 3.0 or higher is required in order to run this program. Please "
            "download and install the newest graphics card driver from your vendor's webpage.\n"))
            << run.err.toStdString();
    }

    TEST(FatalPath, NonStandardExceptionOutsideTheLoopIsReported)
    {
        const ProcessResult run = runProbe("throw-outside");
        EXPECT_EQ(run.exitCode, 1);
        // Thrown before any GUI application exists, so there is no box and standard error holds
        // only the report.
        EXPECT_EQ(run.err, "Error: Unknown exception.\n");
    }

    TEST(GuiApplicationWithoutArguments, RunsWithAnEmptyProgramNameOnX11)
    {
        const ProcessResult run = runProbe("without-arguments");
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The default-constructed application sees one empty argument and runs on the xcb
        // platform.
        EXPECT_TRUE(run.out.contains("Arguments: 1 \"\"\nPlatform: xcb\n")) << run.out.toStdString();
    }

    // An X server resets when its last client leaves and refuses or loses the clients that connect
    // meanwhile: the display check must still be connected when Qt connects. On a display of its
    // own, with no one else connected, Qt is then not the server's first client.
    TEST(GuiApplicationStart, QtConnectsWhileTheDisplayCheckIsStillConnected)
    {
        const ProcessResult run = runProbe("x-client-number");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QRegularExpressionMatch number = QRegularExpression{ "Qt's X client: (\\d+)" }.match(run.out);
        ASSERT_TRUE(number.hasMatch()) << run.out.toStdString();
        // A number above 1 shows another client, the display check, still held the server when Qt
        // connected.
        EXPECT_GT(number.captured(1).toInt(), 1);
    }
} // namespace
