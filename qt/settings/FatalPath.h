#pragma once

#include <exception>

namespace YarvoQt::Settings
{
    /// For invokables called from QML, where no exception may unwind through the engine: rethrows
    /// the exception from a queued call on the GUI thread, where the application's event handling
    /// turns it into a fatal error with its text.
    void routeToFatalPath(std::exception_ptr exception);
} // namespace YarvoQt::Settings
