// The main of tests that drive the started program in-process, with the default simulated world
// or the one their build names, and the file camera their build names, if any, at UI scale 1 or
// the one their test registration passes as --ui-scale=<scale>.
#include "app/Studio.h"
#include "qt/camera/Camera.h"
#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
    YarvoTest::CapturedQtMessages *capturedMessages = nullptr;

    /// The value of --ui-scale=<scale>, taken out of the arguments, or 1 without it.
    QByteArray takeUiScaleArgument(int &argc, char **argv)
    {
        const QByteArray option = "--ui-scale=";
        QByteArray scale = "1";
        char **kept = argv;
        for(int i = 0; i < argc; ++i)
        {
            const QByteArray argument = argv[i];
            if(i > 0 && argument.startsWith(option))
            {
                scale = argument.mid(option.size());
            }
            else
            {
                *kept++ = argv[i];
            }
        }
        argc = static_cast<int>(kept - argv);
        argv[argc] = nullptr;
        return scale;
    }
} // namespace

YarvoTest::CapturedQtMessages &YarvoTest::studioMessages()
{
    return *capturedMessages;
}

QStringList YarvoTest::unexpectedStudioWarnings()
{
    QStringList warnings = studioMessages().warnings();
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const QString &warning) { return warning.startsWith("Failed to get software status"); }),
                   warnings.end());
    return warnings;
}

::testing::AssertionResult YarvoTest::waitForConnectedStudio(int timeoutMs)
{
    QQuickWindow *window = studioWindow();
    if(window == nullptr || !QTest::qWaitForWindowExposed(window, timeoutMs))
    {
        return ::testing::AssertionFailure() << "the window was not shown";
    }
    YarvoQt::Application *yarvo = yarvoObject();
    const bool connected = yarvo != nullptr && QTest::qWaitFor(
                                                   [yarvo] {
                                                       return yarvo->primaryCamera() != nullptr
                                                              && yarvo->primaryCamera()->cameraStatus()
                                                                     == YarvoQt::Camera::Connected;
                                                   },
                                                   timeoutMs);
    return connected ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "no camera connected";
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if(testing::GTEST_FLAG(list_tests))
    {
        return RUN_ALL_TESTS(); // listing needs no display
    }
#ifdef YARVO_TEST_WORLD
    qputenv("YARVO_SIM_WORLD", YARVO_TEST_WORLD);
#else
    qunsetenv("YARVO_SIM_WORLD");
#endif
    // Qt warns without a runtime folder, which test runners often leave unset.
    const QTemporaryDir runtimeDir;
    if(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    // A home folder of the test's own: the program's file dialogs open there, and nothing the
    // program keeps per user lands in the tester's home.
    const QTemporaryDir homeDir;
    qputenv("HOME", QFile::encodeName(homeDir.path()));
    // The tester's own UI scale must not leak in; a test registered at other scales names its own.
    qputenv("YS_SCALE_FACTOR", takeUiScaleArgument(argc, argv));
    YarvoTest::CapturedQtMessages messages;
    capturedMessages = &messages;
#ifdef YARVO_TEST_FILE_CAMERA
    const std::string fileCamera = YARVO_TEST_FILE_CAMERA;
#else
    const std::string fileCamera;
#endif
    // Nothing answers the software-update check: no test leaves the machine.
    Studio application{ argc, argv, fileCamera, StudioSetup{ QUrl{ "qrc:/UI/Studio.qml" }, QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
    return RUN_ALL_TESTS();
}
