// The main of tests that drive the started program in-process, with the default simulated world.
#include "app/Studio.h"
#include "tests/support/StudioTestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
    YarvoTest::CapturedQtMessages *capturedMessages = nullptr;
}

YarvoTest::CapturedQtMessages &YarvoTest::studioMessages()
{
    return *capturedMessages;
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if(testing::GTEST_FLAG(list_tests))
    {
        return RUN_ALL_TESTS(); // listing needs no display
    }
    qunsetenv("YARVO_SIM_WORLD");
    // Qt warns without a runtime folder, which test runners often leave unset.
    const QTemporaryDir runtimeDir;
    if(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    }
    qputenv("YS_SCALE_FACTOR", "1");
    YarvoTest::CapturedQtMessages messages;
    capturedMessages = &messages;
    // Nothing answers the software-update check: no test leaves the machine.
    Studio application{ argc, argv, {}, StudioSetup{ QUrl{ "qrc:/UI/Studio.qml" }, QUrl{ "http://127.0.0.1:9/sdk/latest_version" } } };
    return RUN_ALL_TESTS();
}
