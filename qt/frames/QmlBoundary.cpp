/*
 * Forwards an exception caught at the QML boundary to the application by rethrowing it in a call
 * queued on the application object.
 */
#include "qt/frames/QmlBoundary.h"

#include <QCoreApplication>

namespace YarvoQt
{
    void forwardToFatalPath(std::exception_ptr exception)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [exception] { std::rethrow_exception(exception); },
            Qt::QueuedConnection);
    }
} // namespace YarvoQt
