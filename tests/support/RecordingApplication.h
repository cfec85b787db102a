#pragma once

#include "sdk/common/Exception.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace YarvoTest
{
    /// Stands in for the program's application: an exception escaping an event becomes a recorded
    /// fatal error with the program's text instead of ending the test.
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
                fatalErrors << "Exception: " + QString::fromStdString(Yarvo::toString(e));
            }
            return true;
        }

        static RecordingApplication &instance()
        {
            return *static_cast<RecordingApplication *>(QCoreApplication::instance());
        }

        /// Runs queued calls and returns the fatal errors they raised since the last call.
        static QStringList takeFatalErrors()
        {
            QCoreApplication::processEvents();
            QStringList errors;
            errors.swap(instance().fatalErrors);
            return errors;
        }

        QStringList fatalErrors;
    };
} // namespace YarvoTest
