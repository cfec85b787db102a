#pragma once

#include "tests/support/CapturedQtMessages.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace YarvoTest
{
    /// Qt's messages since the in-process Studio of StudioTestMain.cpp started.
    CapturedQtMessages &studioMessages();

    /// Its warnings, without the one the tests provoke: nothing answers the software-update check.
    QStringList unexpectedStudioWarnings();

    /// Waits until the window is shown and the first simulated camera is connected.
    ::testing::AssertionResult waitForConnectedStudio(int timeoutMs);
} // namespace YarvoTest
