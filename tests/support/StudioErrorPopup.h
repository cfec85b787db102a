#pragma once

#include "tests/support/StudioTestMain.h"
#include "tests/support/StudioWindow.h"

#include <QObject>
#include <QString>
#include <QTest>

namespace YarvoTest
{
    /// The in-process Studio's error popup, where the user sees what went wrong.
    inline QObject *errorPopup()
    {
        return findInStudio<QObject>("errorPopup");
    }

    inline bool errorPopupOpen()
    {
        return errorPopup()->property("opened").toBool();
    }

    inline QString errorPopupText()
    {
        return errorPopup()->property("informativeText").toString();
    }

    /// Closes the popup as its OK button does; false when it did not close in time.
    inline bool closeErrorPopup(int timeoutMs)
    {
        QMetaObject::invokeMethod(errorPopup(), "close");
        return QTest::qWaitFor([] { return !errorPopupOpen(); }, timeoutMs);
    }

    /// Whether anything took the fatal path, which ends the program.
    inline bool fatalErrorReported()
    {
        return studioMessages().contains("onFatalError");
    }
} // namespace YarvoTest
