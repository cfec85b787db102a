#pragma once

#include <chrono>
#include <string>

namespace Yarvo::Detail
{
    using SystemTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

    /// Local date, time and zone abbreviation, such as "2024-03-05 14:07:09 CET".
    std::string formatLocalTimestamp(SystemTimePoint time);

    /// ISO 8601 local time with milliseconds and zone offset, such as "2024-03-05T14:07:09.005+0100".
    std::string formatIsoTimestamp(SystemTimePoint time);
} // namespace Yarvo::Detail
