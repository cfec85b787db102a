/*
 * Formats system time points as local-time text through localtime_r and fmt's chrono formatting.
 * Both formatters first round the time down to whole seconds, convert those to a broken-down local
 * time, and format it; the ISO form also appends the milliseconds left over from the rounding. A
 * time that localtime_r cannot convert raises fmt::format_error.
 */
#include "sdk/common/Timestamps.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace Yarvo::Detail
{
    namespace
    {
        // Whole seconds rounded down, so that times before the epoch keep a fraction of 0 to 999 ms.
        std::chrono::seconds wholeSeconds(SystemTimePoint time)
        {
            // floor rather than a cast: for 1.5 s before the epoch it gives -2 s, leaving a
            // positive 500 ms remainder instead of -500 ms.
            return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
        }

        std::tm localTime(std::chrono::seconds sinceEpoch)
        {
            const std::time_t seconds = static_cast<std::time_t>(sinceEpoch.count());
            std::tm result{};
            if(localtime_r(&seconds, &result) == nullptr)
            {
                throw fmt::format_error{ "time_t value out of range" };
            }
            return result;
        }
    } // namespace

    std::string formatLocalTimestamp(SystemTimePoint time)
    {
        return fmt::format("{:%Y-%m-%d %H:%M:%S %Z}", localTime(wholeSeconds(time)));
    }

    std::string formatIsoTimestamp(SystemTimePoint time)
    {
        const std::chrono::seconds seconds = wholeSeconds(time);
        // The remainder lies between 0 and 999 ms by the floor above, and {1:03} pads it, so 5 ms
        // prints as ".005".
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch() - seconds);
        const std::tm local = localTime(seconds);
        return fmt::format("{0:%Y-%m-%dT%H:%M:%S}.{1:03}{0:%z}", local, milliseconds.count());
    }
} // namespace Yarvo::Detail
