#pragma once

#include <exception>

namespace YarvoQt::Settings
{
    /// For invokables called from QML, where no exception may unwind through the engine: rethrows
    /// the exception from a queued call on the GUI thread, where the application's event handling
    /// turns it into a fatal error with its text.
    void routeToFatalPath(std::exception_ptr exception);

    /// Runs the function and hands anything it throws to the fatal path; then returns a
    /// value-initialised result.
    template<typename Function>
    auto guardedForQml(Function &&function) -> decltype(function())
    {
        try
        {
            return function();
        }
        catch(...)
        {
            routeToFatalPath(std::current_exception());
            return decltype(function())();
        }
    }
} // namespace YarvoQt::Settings
