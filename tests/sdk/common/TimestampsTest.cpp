/*
 * Checks the two timestamp formatters under a fixed time zone. The fixture pins TZ for each test
 * and restores it afterwards, and at() builds a time point from a duration since the epoch. The
 * cases pin the truncation of sub-second parts and the handling of times before the epoch.
 */
#include "sdk/common/Timestamps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace
{
    /// Fixes the local time zone to a POSIX zone two hours east of UTC named XYZ.
    class FixedTimeZone : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The old TZ is saved only if it was set, so TearDown can tell whether to restore it
            // or remove it.
            if(const char *zone = std::getenv("TZ"))
            {
                m_previous = zone;
            }
            setenv("TZ", "XYZ-2", 1);
            // tzset makes the C library read TZ again; without it the change may not reach
            // local-time conversions.
            tzset();
        }

        void TearDown() override
        {
            if(m_previous)
            {
                setenv("TZ", m_previous->c_str(), 1);
            }
            else
            {
                unsetenv("TZ");
            }
            tzset();
        }

    private:
        std::optional<std::string> m_previous;
    };

    Yarvo::Detail::SystemTimePoint at(std::chrono::nanoseconds sinceEpoch)
    {
        return Yarvo::Detail::SystemTimePoint{ sinceEpoch };
    }
} // namespace

using namespace std::chrono_literals;

TEST_F(FixedTimeZone, LocalTimestampDropsTheFraction)
{
    // The 999 ms are dropped, not rounded up to the next second.
    EXPECT_EQ(Yarvo::Detail::formatLocalTimestamp(at(1709647629s + 999ms)), "2024-03-05 16:07:09 XYZ");
    EXPECT_EQ(Yarvo::Detail::formatLocalTimestamp(at(0ns)), "1970-01-01 02:00:00 XYZ");
}

TEST_F(FixedTimeZone, IsoTimestampHasMillisecondsAndOffset)
{
    // 5 ms plus 999 µs prints .005, so milliseconds are truncated.
    EXPECT_EQ(Yarvo::Detail::formatIsoTimestamp(at(1709647629s + 5ms + 999us)), "2024-03-05T16:07:09.005+0200");
    EXPECT_EQ(Yarvo::Detail::formatIsoTimestamp(at(0ns)), "1970-01-01T02:00:00.000+0200");
}

TEST_F(FixedTimeZone, TimesBeforeTheEpochKeepTheirSecondAndPositiveMilliseconds)
{
    // -1500 ms is taken as second -2 plus 500 ms, giving 01:59:58.500 rather than a negative
    // fraction.
    EXPECT_EQ(Yarvo::Detail::formatIsoTimestamp(at(-1500ms)), "1970-01-01T01:59:58.500+0200");
    EXPECT_EQ(Yarvo::Detail::formatLocalTimestamp(at(-1500ms)), "1970-01-01 01:59:58 XYZ");
}
