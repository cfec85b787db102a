/*
 * Checks that FrameTimeStatistics times each frame from frameStarted to frameRendered. It returns
 * a report only on the first frame and once a second has passed since the last report, giving the
 * shortest and longest frame in milliseconds and fps.
 */
#include "app/FrameTimeStatistics.h"

#include <gtest/gtest.h>

namespace
{
    using Clock = FrameTimeStatistics::Clock;

    Clock::time_point at(std::chrono::microseconds time)
    {
        // Offsetting by an hour keeps every test time well away from the clock's zero time point.
        return Clock::time_point{} + std::chrono::hours{ 1 } + time;
    }

    TEST(FrameTimeStatistics, ReportsShortestAndLongestFrameOncePerSecond)
    {
        using namespace std::chrono_literals;
        FrameTimeStatistics statistics;

        statistics.frameStarted(at(0us));
        // The first frame is reported at once: 20 ms is 1000/20 = 50 fps.
        EXPECT_EQ(statistics.frameRendered(at(20000us)), "Frame times last second: Min: 20.0 ms (50.0 fps)\tMax: 20.0 ms (50.0 fps)");

        statistics.frameStarted(at(100000us));
        EXPECT_EQ(statistics.frameRendered(at(110000us)), std::nullopt);
        statistics.frameStarted(at(500000us));
        EXPECT_EQ(statistics.frameRendered(at(540000us)), std::nullopt);
        statistics.frameStarted(at(1020000us));
        // The frames are 10, 40 and 16.667 ms, so min 10 ms (100 fps) and max 40 ms (25 fps). The
        // report comes at 1.037 s, more than a second after the one at 0.02 s.
        EXPECT_EQ(statistics.frameRendered(at(1020000us + 16667us)),
                  "Frame times last second: Min: 10.0 ms (100.0 fps)\tMax: 40.0 ms (25.0 fps)");

        // The next report covers only the frames after the last one.
        statistics.frameStarted(at(2100000us));
        EXPECT_EQ(statistics.frameRendered(at(2105000us)),
                  "Frame times last second: Min: 5.0 ms (200.0 fps)\tMax: 5.0 ms (200.0 fps)");
    }
} // namespace
