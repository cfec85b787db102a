#pragma once

#include <exception>
#include <utility>

namespace YarvoQt
{
    /// Hands an exception caught at the QML boundary to the program's fatal path: it is rethrown in
    /// a queued call on the application object, and the application turns an exception escaping an
    /// event into the fatal error "Exception: " with the exception's text. QML itself cannot unwind.
    void forwardToFatalPath(std::exception_ptr exception);

    /// Runs an invokable's body for QML: its result, or `fallback` after a failure went to the fatal path.
    template<typename Result, typename Body>
    Result callFromQml(Body &&body, Result fallback)
    {
        try
        {
            return std::forward<Body>(body)();
        }
        catch(...)
        {
            forwardToFatalPath(std::current_exception());
            return fallback;
        }
    }

    template<typename Body>
    void callFromQml(Body &&body)
    {
        try
        {
            std::forward<Body>(body)();
        }
        catch(...)
        {
            forwardToFatalPath(std::current_exception());
        }
    }
} // namespace YarvoQt
