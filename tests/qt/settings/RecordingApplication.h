#pragma once

#include "sdk/common/Exception.h"

#include <QCoreApplication>
#include <QStringList>

namespace YarvoTest
{
    /// Records what would reach the program's fatal path: an exception escaping an event handler,
    /// with the same "Exception: " text.
    class RecordingApplication : public QCoreApplication
    {
    public:
        using QCoreApplication::QCoreApplication;

        bool notify(QObject *receiver, QEvent *event) override
        {
            try
            {
                return QCoreApplication::notify(receiver, event);
            }
            catch(const std::exception &e)
            {
                fatalErrors.append("Exception: " + QString::fromStdString(Yarvo::toString(e)));
                return false;
            }
        }

        static RecordingApplication &instance()
        {
            return *static_cast<RecordingApplication *>(QCoreApplication::instance());
        }

        QStringList fatalErrors;
    };
} // namespace YarvoTest
