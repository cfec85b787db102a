#pragma once

#include "qt/application/ExecutionContextManager.h"

namespace YarvoQt
{
    /// Holds the execution-context manager in a base of its own, so that it is built before, and
    /// destroyed after, the application's API wrapper.
    class ApplicationBase
    {
    protected:
        ExecutionContextManager m_executionContextManager;
    };
} // namespace YarvoQt
