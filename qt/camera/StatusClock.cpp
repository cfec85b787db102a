/*
 * Keeps one process-wide atomic counter: now() reads it, and advance() increments it and returns
 * the new value.
 */
#include "qt/camera/StatusClock.h"

#include <atomic>

namespace YarvoQt::StatusClock
{
    namespace
    {
        std::atomic<Time> ticks{ 0 };
    } // namespace

    Time now()
    {
        return ticks.load();
    }

    Time advance()
    {
        return ticks.fetch_add(1) + 1;
    }
} // namespace YarvoQt::StatusClock
