/*
 * Posts a call that rethrows the stored exception onto the application object's event loop,
 * outside the caller's stack.
 */
#include "qt/settings/FatalPath.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace YarvoQt::Settings
{
    void routeToFatalPath(std::exception_ptr exception)
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [exception] { std::rethrow_exception(exception); }, Qt::QueuedConnection);
    }
} // namespace YarvoQt::Settings
