#pragma once

#include "tests/support/CapturedQtMessages.h"

namespace YarvoTest
{
    /// Qt's messages since the in-process Studio of StudioTestMain.cpp started.
    CapturedQtMessages &studioMessages();
} // namespace YarvoTest
