#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt
{
    /// Lives on the API thread and carries one wrapper's task errors to the GUI thread.
    class SignalProxy : public QObject
    {
        Q_OBJECT

    signals:
        void error(QString message);
    };
} // namespace YarvoQt
