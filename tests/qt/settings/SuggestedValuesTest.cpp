/*
 * Tests the helpers that list suggested values for settings fields. Segmented lists grow by each
 * segment's step up to that segment's end, while aperture and exposure lists pick from fixed
 * candidates. Bad or huge ranges either return nothing or are capped at maxSuggestedValues plus
 * the max. The file also covers the test for a range with no limit, the ambient light frequency
 * names, and the way SDK node names become child names and metadata.
 */
#include "qt/settings/AmbientLightFrequency.h"
#include "qt/settings/SdkNodeMeta.h"
#include "qt/settings/SuggestedValues.h"
#include "qt/settings/UnboundedRange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{
    using namespace YarvoQt::Settings;
    using testing::ElementsAre;

    // Used as a segment end so that the last segment's step applies up to any max.
    constexpr double toMax = std::numeric_limits<double>::infinity();
    // Each pair is a segment end and the step used below it; here step 0.02 up to 2, then 0.1 up
    // to 4, then 0.25 up to 8.
    const std::vector<Segment> colorBalance{ { 2, 0.02 }, { 4, 0.1 }, { 8, 0.25 } };
    const std::vector<Segment> threshold{ { 25, 1 }, { toMax, 5 } };
    const std::vector<Segment> gain{ { 8, 0.5 }, { toMax, 1 } };

    // The values are running sums of the steps, so rounding error builds up rather than each value
    // being snapped to a clean number.
    TEST(SegmentedSuggestedValues, keepsTheSumsOfRepeatedAddition)
    {
        const QVector<double> values = segmentedSuggestedValues(colorBalance, 1, 8);
        // From 1 to 8: 50 steps of 0.02 reach index 50, 20 steps of 0.1 reach index 70, and 16
        // steps of 0.25 reach index 86, giving 87 values.
        ASSERT_EQ(values.size(), 87);
        EXPECT_EQ(values.front(), 1.0);
        EXPECT_LT(values[49], 2.0);
        // Fifty additions of 0.02 overshoot 2 slightly, and that value becomes the first one in
        // the 0.1 segment.
        EXPECT_EQ(values[50], 2.000000000000001);
        EXPECT_EQ(values[70], 4.000000000000003);
        EXPECT_EQ(values[85], 7.750000000000003);
        EXPECT_EQ(values.back(), 8.0);
    }

    TEST(SegmentedSuggestedValues, followsEachSegmentUpToTheRangesMax)
    {
        QVector<double> snr;
        for(int v = 0; v <= 25; ++v)
        {
            snr.append(v);
        }
        for(int v = 30; v <= 100; v += 5)
        {
            snr.append(v);
        }
        // Steps of 1 give 0 to 25, which is 26 values, and then steps of 5 give 30 to 100, which
        // is 15 more.
        EXPECT_EQ(segmentedSuggestedValues(threshold, 0, 100), snr);

        const QVector<double> gains = segmentedSuggestedValues(gain, 1, 16);
        // Steps of 0.5 from 1 to 8 give indexes 0 to 14, and steps of 1 from 9 to 16 give 8 more,
        // for 23 values.
        ASSERT_EQ(gains.size(), 23);
        EXPECT_EQ(gains[1], 1.5);
        EXPECT_EQ(gains[14], 8.0);
        EXPECT_EQ(gains[15], 9.0);

        EXPECT_EQ(segmentedSuggestedValues(gain, 10, 13), (QVector<double>{ 10, 11, 12, 13 }))
            << "a min at or above a segment's end skips that segment";
        // When min equals max the list holds that one value.
        EXPECT_EQ(segmentedSuggestedValues(gain, 5, 5), QVector<double>{ 5 });
        // When min is above max, only the max is returned.
        EXPECT_EQ(segmentedSuggestedValues(gain, 7, 3), QVector<double>{ 3 });
    }

    TEST(SegmentedSuggestedValues, staysFiniteAndShortForRangesNoCameraReports)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A NaN bound or an infinite min gives an empty list, so no loop ever starts from a value
        // it cannot step.
        EXPECT_TRUE(segmentedSuggestedValues(threshold, nan, 100).isEmpty());
        EXPECT_TRUE(segmentedSuggestedValues(threshold, 0, nan).isEmpty());
        EXPECT_TRUE(segmentedSuggestedValues(threshold, -toMax, 100).isEmpty());

        const QVector<double> wide = segmentedSuggestedValues(threshold, 0, 1e300);
        // Without the cap, 0 to 1e300 in steps of 5 would never end; the list stops at
        // maxSuggestedValues and then appends the max.
        EXPECT_EQ(wide.size(), maxSuggestedValues + 1);
        EXPECT_EQ(wide.back(), 1e300);

        // Adding the step to so large a min leaves it unchanged.
        const double max = std::numeric_limits<double>::max();
        // Since the min cannot grow by adding the step, only the cap ends the loop.
        EXPECT_EQ(segmentedSuggestedValues(threshold, 1e300, max).size(), maxSuggestedValues + 1);

        // A step of zero, below zero or NaN is refused before any stepping.
        EXPECT_THROW(segmentedSuggestedValues({ { 10, 0 } }, 0, 100), std::invalid_argument);
        EXPECT_THROW(segmentedSuggestedValues({ { 10, -1 } }, 0, 100), std::invalid_argument);
        EXPECT_THROW(segmentedSuggestedValues({ { 10, nan } }, 0, 100), std::invalid_argument);
    }

    TEST(ApertureSuggestedValues, keepsTheStandardFNumbersInRangeLargestFirst)
    {
        // Eight values for each halving of the f-number, from 32 down to 16, and the list runs
        // from largest to smallest, clipped to the range.
        EXPECT_THAT(apertureSuggestedValues(1.4, 32),
                    ElementsAre(32, 29.34, 26.91, 24.68, 22.63, 20.75, 19.03, 17.45, 16, 14.67, 13.45, 12.34, 11.31,
                                10.37, 9.51, 8.72, 8, 7.34, 6.73, 6.17, 5.66, 5.19, 4.76, 4.36, 4, 3.67, 3.36, 3.08,
                                2.83, 2.59, 2.38, 2.18, 2, 1.83, 1.68, 1.54, 1.41));
        const QVector<double> middle = apertureSuggestedValues(2, 8);
        // 8 down to 2 is two halvings of eight steps each, plus the end value, which gives 17.
        ASSERT_EQ(middle.size(), 17);
        EXPECT_EQ(middle.front(), 8);
        EXPECT_EQ(middle[1], 7.34);
        EXPECT_EQ(middle.back(), 2);
        // No candidate lies between 33 and 40, so the list is empty.
        EXPECT_TRUE(apertureSuggestedValues(33, 40).isEmpty());
    }

    TEST(ExposureTimeSuggestedValues, listsMinMainsMultiplesAndMax)
    {
        // Candidates are rounded to whole microseconds, like 8333 and 16667, and the range's min
        // and max are always included.
        EXPECT_THAT(exposureTimeSuggestedValues(1000, 50000),
                    ElementsAre(1000, 5000, 8333, 10000, 15000, 16667, 20000, 25000, 30000, 33333, 35000, 40000,
                                41667, 45000, 50000));
        // Compared with the wider range, 15000 and 35000 are missing, so which candidates appear
        // depends on the range and not only on being a multiple.
        EXPECT_THAT(exposureTimeSuggestedValues(6000, 40000),
                    ElementsAre(6000, 8333, 10000, 16667, 20000, 25000, 30000, 33333, 40000));
        EXPECT_THAT(exposureTimeSuggestedValues(900, 900), ElementsAre(900));

        // Across the whole int range the list stays capped, sorted, and still includes both ends.
        const QVector<int> widest = exposureTimeSuggestedValues(0, INT_MAX);
        EXPECT_LE(widest.size(), maxSuggestedValues + 1);
        EXPECT_EQ(widest.front(), 0);
        EXPECT_EQ(widest.back(), INT_MAX);
        EXPECT_TRUE(std::is_sorted(widest.begin(), widest.end()));
    }

    TEST(UnboundedRange, onlyTheWholeValueTypeMeansNoLimit)
    {
        using std::chrono::microseconds;
        const double lowest = std::numeric_limits<double>::lowest();
        const double largest = std::numeric_limits<double>::max();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // These literals are the lowest and highest double, so this matches the line below it only
        // on the exact ends.
        EXPECT_TRUE(isUnboundedRange(-1.7976931348623157e308, 1.7976931348623157e308));
        EXPECT_FALSE(isUnboundedRange(lowest, 1e308));
        EXPECT_FALSE(isUnboundedRange(nan, largest));
        EXPECT_FALSE(isUnboundedRange(lowest, nan));
        // Infinite or NaN bounds do not count as unbounded; only the finite extremes of the value
        // type do.
        EXPECT_FALSE(isUnboundedRange(-inf, inf));
        EXPECT_FALSE(isUnboundedRange(0.0, 100.0));
        EXPECT_TRUE(isUnboundedRange(INT_MIN, INT_MAX));
        EXPECT_FALSE(isUnboundedRange(INT_MIN, 0));
        EXPECT_FALSE(isUnboundedRange(1, 4));
        // For durations, a range of zero to zero is the form taken as having no limit.
        EXPECT_TRUE(isUnboundedRange(microseconds{ 0 }, microseconds{ 0 }));
        EXPECT_FALSE(isUnboundedRange(microseconds{ 0 }, microseconds{ 1 }));
        EXPECT_FALSE(isUnboundedRange(microseconds{ 1677 }, microseconds{ 100000 }));
    }

    TEST(AmbientLightFrequency, namesTheThreeChoicesAndRefusesOthers)
    {
        const QMap<int, QString> names = ambientLightFrequencyNames();
        // Keys 0 to 2 in QMap order, with names in the same order.
        EXPECT_EQ(names.keys(), (QList<int>{ 0, 1, 2 }));
        EXPECT_EQ(names.values(), (QStringList{ "Off", "50 Hz", "60 Hz" }));
        try
        {
            ambientLightFrequencyToString(3);
            FAIL() << "3 is no frequency";
        }
        catch(const std::runtime_error &e)
        {
            // The message names the function and the value it could not handle.
            EXPECT_STREQ(e.what(), "ambientLightFrequencyToString: Unhandled enum value 3.");
        }
    }

    TEST(SdkNodeMeta, namesChildrenAfterTheSdkNodeAndKeepsDescriptionsOptional)
    {
        // Only the first letter is lowered, so names made of several words keep their inner
        // capitals.
        EXPECT_EQ(childName("RegionOfInterest"), "regionOfInterest");
        EXPECT_EQ(childName("MaxNeighborDistance"), "maxNeighborDistance");
        EXPECT_EQ(childName("ExposureTime"), "exposureTime");
        EXPECT_EQ(childName(""), "");

        // A null description gives an empty description, and a Meta made here uses the
        // single-acquisition live-mode mutability.
        const auto meta = makeMeta("Gain", nullptr, 0);
        EXPECT_EQ(meta->label(), "Gain");
        EXPECT_TRUE(meta->description().isEmpty());
        EXPECT_EQ(meta->priority(), 0);
        EXPECT_EQ(meta->mutabilityWhileCapturing(), Meta::MutableOnlyInSingleAcquisitionLiveMode);
    }
} // namespace
