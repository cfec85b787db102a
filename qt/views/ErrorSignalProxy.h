#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt
{
    /// Carries a renderer's errors from the render thread to its item: made there without a
    /// parent, so its signal reaches the item on the GUI thread queued.
    class ErrorSignalProxy : public QObject
    {
        Q_OBJECT

    public:
        using QObject::QObject;

    signals:
        void error(QString error);
    };
} // namespace YarvoQt
