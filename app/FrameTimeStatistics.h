#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

/// Shortest and longest frame of each second, for YS_DEBUG_FPS. Used only on the render thread.
class FrameTimeStatistics
{
public:
    using Clock = std::chrono::steady_clock;

    void frameStarted(Clock::time_point now);

    /// The report of the frames since the last one, once more than a second has passed; the first
    /// frame always reports.
    std::optional<QString> frameRendered(Clock::time_point now);

private:
    Clock::time_point m_frameStartTime{};
    Clock::time_point m_lastReport{};
    std::optional<std::int64_t> m_minFrameTimeUs;
    std::optional<std::int64_t> m_maxFrameTimeUs;
};
