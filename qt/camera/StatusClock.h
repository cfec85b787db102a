#pragma once

#include <cstdint>

// Orders the camera states read from the SDK (by discovery and by refreshes) against the statuses
// that this program's own operations (connect, disconnect, firmware update) settle once their SDK
// work is done. Both happen off the GUI thread and reach it later in no fixed order: a state read
// at a time before a status was settled is older than that status. One clock serves every camera;
// only the order of its times counts.
namespace YarvoQt::StatusClock
{
    using Time = std::uint64_t;

    /// Any thread, just before reading camera states.
    Time now();

    /// Any thread, once an operation's SDK work is done: a time later than that of every earlier
    /// `now()`.
    Time advance();
} // namespace YarvoQt::StatusClock
