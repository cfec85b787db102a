/*
 * Measures each frame from frameStarted to frameRendered and keeps the shortest and longest since
 * the last report. frameRendered returns a report once more than a second has passed, then starts
 * a new window.
 */
#include "app/FrameTimeStatistics.h"

namespace
{
    QString frameTimeText(std::int64_t microseconds)
    {
        const float milliseconds = static_cast<float>(microseconds) / 1000.0F;
        const float framesPerSecond = 1.0F / (static_cast<float>(microseconds) / 1e6F);
        // 16667 µs gives "16.7 ms (60.0 fps)".
        return QString{ "%1 ms (%2 fps)" }.arg(milliseconds, 0, 'f', 1).arg(framesPerSecond, 0, 'f', 1);
    }
} // namespace

void FrameTimeStatistics::frameStarted(Clock::time_point now)
{
    m_frameStartTime = now;
}

std::optional<QString> FrameTimeStatistics::frameRendered(Clock::time_point now)
{
    const std::int64_t frameTime =
        std::chrono::duration_cast<std::chrono::microseconds>(now - m_frameStartTime).count();
    if(!m_minFrameTimeUs || frameTime < *m_minFrameTimeUs)
    {
        m_minFrameTimeUs = frameTime;
    }
    if(!m_maxFrameTimeUs || frameTime > *m_maxFrameTimeUs)
    {
        m_maxFrameTimeUs = frameTime;
    }
    // The current frame is already in the minimum and maximum when the report is built, and so
    // belongs to the closing window.
    if(now - m_lastReport <= std::chrono::seconds{ 1 })
    {
        return std::nullopt;
    }
    const QString report = "Frame times last second: Min: " + frameTimeText(*m_minFrameTimeUs)
                           + "\tMax: " + frameTimeText(*m_maxFrameTimeUs);
    m_minFrameTimeUs.reset();
    m_maxFrameTimeUs.reset();
    m_lastReport = now;
    return report;
}
