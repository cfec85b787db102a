/*
 * Checks how histogram data counts the colour channels of an image, and how the linear and
 * logarithmic histogram views fold and index those counts. HistogramData is built once from an
 * image, and each view is constructed over it. Each view reads its bins, maximum and observation
 * count from that data. Index errors are checked in two ways: countAt throws std::out_of_range,
 * while count and the bin-range queries return 0 and report through the recording application's
 * fatal-error list, which each test drains with takeFatalErrors.
 */
#include "qt/frames/HistogramData.h"
#include "qt/frames/LinearHistogram.h"
#include "qt/frames/LogarithmicHistogram.h"
#include "tests/support/RecordingApplication.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace YarvoQt;

namespace
{
    // The pixels are (0,0,0,255) and (255,128,1,0); red, green and blue give intensity 0 three
    // times and 128, 255 and 1 once each, while both alphas are ignored, and every expected bin
    // and average below derives from these six values.
    Yarvo::Array2D<Yarvo::ColorRGBA> twoPixelImage()
    {
        return { 2, 1, { { 0, 0, 0, 255 }, { 255, 128, 1, 0 } } };
    }

    // Returns the message of the std::out_of_range thrown by countAt, or "no exception" when the
    // call succeeds; any other exception type escapes to the test.
    std::string outOfRangeText(int binIndex, const Histogram &histogram)
    {
        try
        {
            histogram.countAt(binIndex);
        }
        catch(const std::out_of_range &e)
        {
            return e.what();
        }
        return "no exception";
    }
} // namespace

TEST(HistogramDataTest, CountsRedGreenAndBlueButNotAlpha)
{
    const HistogramData data{ twoPixelImage() };
    EXPECT_EQ(data.bins()[0], 3U);
    EXPECT_EQ(data.bins()[1], 1U);
    EXPECT_EQ(data.bins()[128], 1U);
    EXPECT_EQ(data.bins()[255], 1U);
    EXPECT_EQ(data.maxCount(), 3U);
    EXPECT_EQ(data.observations(), 6U);
    // Six observations summing 0+0+0+255+128+1 = 384 give 384 / 6 = 64.
    EXPECT_FLOAT_EQ(data.averageIntensity(), 64.0f);
}

TEST(HistogramDataTest, OddPixelCountsAndSmoothImagesCountEveryComponent)
{
    // Uneven width and long runs of one value exercise the split counting tables.
    std::vector<Yarvo::ColorRGBA> pixels;
    // Twenty-one pixels for a 7 by 3 image: red is i / 4, so 0 to 5, green is always 200 and blue
    // is i, so 0 to 20.
    for(int i = 0; i < 7 * 3; ++i)
    {
        pixels.push_back({ static_cast<std::uint8_t>(i / 4), 200, static_cast<std::uint8_t>(i), 9 });
    }
    const HistogramData data{ { 7, 3, pixels } };
    EXPECT_EQ(data.bins()[200], 21U);
    EXPECT_EQ(data.bins()[0], 5U); // four reds and one blue
    EXPECT_EQ(data.bins()[9], 1U); // the blue of pixel 9; alpha 9 is not counted
    // Three counted channels per pixel: 21 * 3 = 63.
    EXPECT_EQ(data.observations(), 63U);
    EXPECT_EQ(data.maxCount(), 21U);
}

TEST(HistogramDataTest, EmptyImageHasNaNAverageAndNoCounts)
{
    // A default-constructed image has no pixels, so there are no observations to average over.
    const HistogramData data{ Yarvo::Array2D<Yarvo::ColorRGBA>{} };
    EXPECT_TRUE(std::isnan(data.averageIntensity()));
    EXPECT_EQ(data.maxCount(), 0U);
    EXPECT_EQ(data.observations(), 0U);
}

TEST(LinearHistogramTest, ReadsTheDataAndRejectsIndicesOutside)
{
    const HistogramData data{ twoPixelImage() };
    const LinearHistogram histogram{ data };
    EXPECT_EQ(histogram.bins(), 256);
    EXPECT_EQ(histogram.maxCount(), 3U);
    EXPECT_EQ(histogram.observations(), 6U);
    EXPECT_EQ(histogram.countAt(128), 1U);
    EXPECT_EQ(histogram.countAt(255), 1U);
    // In the linear view each bin covers exactly one intensity, so its range begins and ends at
    // its own index; bin 256, one past the last, may still be asked for its begin to close the
    // axis.
    EXPECT_EQ(histogram.binRangeBegin(10), 10);
    EXPECT_EQ(histogram.binRangeEnd(10), 10);
    EXPECT_EQ(histogram.binRangeBegin(256), 256);
    EXPECT_TRUE(histogram.binDefined(7));
    // The text is the standard library's std::array::at message; -1 appears as the largest 64-bit
    // size value once converted to the unsigned index type.
    EXPECT_EQ(outOfRangeText(-1, histogram),
              "array::at: __n (which is 18446744073709551615) >= _Nm (which is 256)");
    EXPECT_EQ(outOfRangeText(256, histogram), "array::at: __n (which is 256) >= _Nm (which is 256)");
}

TEST(LogarithmicHistogramTest, FoldsTheLinearCounts)
{
    const HistogramData data{ twoPixelImage() };
    const LogarithmicHistogram histogram{ data };
    EXPECT_EQ(histogram.bins(), 36);
    for(int bin = 0; bin < 36; ++bin)
    {
        // Intensity 0 lands in bin 0, 1 in bin 4, 128 in bin 32 (128 to 152) and 255 in bin 35
        // (216 to 255); every other bin stays empty.
        const unsigned int expected = bin == 0 ? 3 : (bin == 4 || bin == 32 || bin == 35) ? 1 : 0;
        EXPECT_EQ(histogram.countAt(bin), expected) << "bin " << bin;
    }
    EXPECT_EQ(histogram.maxCount(), 3U);
    EXPECT_EQ(histogram.observations(), 6U);
    EXPECT_EQ(histogram.countAt(35), 1U);
    EXPECT_EQ(outOfRangeText(36, histogram), "array::at: __n (which is 36) >= _Nm (which is 36)");
}

TEST(LogarithmicHistogramTest, EveryIntensityLandsInTheBinWhoseRangeHoldsIt)
{
    std::vector<Yarvo::ColorRGBA> pixels;
    for(int v = 0; v < 256; ++v)
    {
        // Only red varies; green and blue add 512 more zeros to bin 0, which is why the check
        // below starts at bin 1.
        pixels.push_back({ static_cast<std::uint8_t>(v), 0, 0, 0 });
    }
    const HistogramData data{ { 256, 1, pixels } };
    const LogarithmicHistogram histogram{ data };
    for(int bin = 1; bin < 36; ++bin)
    {
        // A defined bin receives one count per intensity in its inclusive range, and an undefined
        // bin receives none.
        const unsigned int width = histogram.binDefined(bin)
                                       ? static_cast<unsigned int>(histogram.binRangeEnd(bin) - histogram.binRangeBegin(bin) + 1)
                                       : 0U;
        EXPECT_EQ(histogram.countAt(bin), width) << "bin " << bin;
    }
}

TEST(LogarithmicHistogramTest, BinRanges)
{
    struct Case
    {
        int bin;
        int begin;
        int end;
        bool defined;
    };
    // Expected begin, end and definedness of every logarithmic bin; undefined bins cover no
    // intensity, and from bin 12 on every bin is defined and the ranges join without gaps up to
    // 255.
    const std::vector<Case> cases{
        { 0, 0, 0, true },      { 1, 0, 0, false },     { 2, 0, 0, false },     { 3, 0, 0, false },
        { 4, 1, 1, true },      { 5, 2, 1, false },     { 6, 2, 1, false },     { 7, 2, 1, false },
        { 8, 2, 2, true },      { 9, 3, 2, false },     { 10, 3, 3, true },     { 11, 4, 3, false },
        { 12, 4, 4, true },     { 13, 5, 5, true },     { 14, 6, 6, true },     { 15, 7, 7, true },
        { 16, 8, 9, true },     { 17, 10, 11, true },   { 18, 12, 13, true },   { 19, 14, 15, true },
        { 20, 16, 19, true },   { 21, 20, 22, true },   { 22, 23, 26, true },   { 23, 27, 31, true },
        { 24, 32, 38, true },   { 25, 39, 45, true },   { 26, 46, 53, true },   { 27, 54, 63, true },
        { 28, 64, 76, true },   { 29, 77, 90, true },   { 30, 91, 107, true },  { 31, 108, 127, true },
        { 32, 128, 152, true }, { 33, 153, 181, true }, { 34, 182, 215, true }, { 35, 216, 255, true },
    };
    const HistogramData data{ twoPixelImage() };
    const LogarithmicHistogram histogram{ data };
    for(const Case &c : cases)
    {
        EXPECT_EQ(histogram.binRangeBegin(c.bin), c.begin) << "bin " << c.bin;
        EXPECT_EQ(histogram.binRangeEnd(c.bin), c.end) << "bin " << c.bin;
        EXPECT_EQ(histogram.binDefined(c.bin), c.defined) << "bin " << c.bin;
    }
    // Bin 36, one past the last, begins at 256 and so closes the axis.
    EXPECT_EQ(histogram.binRangeBegin(36), 256);
}

TEST(HistogramQmlTest, CountOutsideGoesToTheFatalPathInsteadOfThrowing)
{
    const HistogramData data{ twoPixelImage() };
    const LinearHistogram linear{ data };
    const LogarithmicHistogram logarithmic{ data };
    // count is the variant that does not throw: a valid index returns the count and records
    // nothing.
    EXPECT_EQ(linear.count(0), 3U);
    EXPECT_TRUE(YarvoTest::RecordingApplication::takeFatalErrors().isEmpty());

    // Out of range, the thrown message is recorded as a fatal error prefixed with "Exception: "
    // and the call yields 0.
    EXPECT_EQ(linear.count(-1), 0U);
    EXPECT_EQ(logarithmic.count(36), 0U);
    EXPECT_EQ(YarvoTest::RecordingApplication::takeFatalErrors(),
              QStringList({ "Exception: array::at: __n (which is 18446744073709551615) >= _Nm (which is 256)",
                            "Exception: array::at: __n (which is 36) >= _Nm (which is 36)" }));
}

TEST(HistogramQmlTest, RangesOfBinsBeyondTheHistogramGoToTheFatalPath)
{
    // The end of the axis asks for the begin of the bin after the last; anything further has no
    // intensities, and the logarithmic formula overflows an int from bin 128 on.
    const HistogramData data{ twoPixelImage() };
    const LinearHistogram linear{ data };
    const LogarithmicHistogram logarithmic{ data };
    EXPECT_EQ(logarithmic.binRangeBegin(36), 256);
    EXPECT_EQ(logarithmic.binRangeEnd(35), 255);
    EXPECT_EQ(linear.binRangeBegin(256), 256);
    EXPECT_EQ(linear.binRangeEnd(255), 255);
    EXPECT_TRUE(YarvoTest::RecordingApplication::takeFatalErrors().isEmpty());

    struct Case
    {
        const Histogram &histogram;
        // Pointer to a Histogram member, so one table drives both binRangeBegin and binRangeEnd on
        // either view.
        int (Histogram::*query)(int) const;
        int binIndex;
        QString error;
    };
    // binRangeBegin accepts 0 to bins, one past the last bin, while binRangeEnd accepts 0 to bins
    // - 1; anything else, including the extremes of int, is reported.
    const Case cases[] = {
        { logarithmic, &Histogram::binRangeBegin, 37, "Bin index 37 is outside 0 to 36" },
        { logarithmic, &Histogram::binRangeBegin, 128, "Bin index 128 is outside 0 to 36" },
        { logarithmic, &Histogram::binRangeBegin, INT_MAX, "Bin index 2147483647 is outside 0 to 36" },
        { logarithmic, &Histogram::binRangeBegin, -1, "Bin index -1 is outside 0 to 36" },
        { logarithmic, &Histogram::binRangeEnd, 36, "Bin index 36 is outside 0 to 35" },
        { logarithmic, &Histogram::binRangeEnd, INT_MAX, "Bin index 2147483647 is outside 0 to 35" },
        { linear, &Histogram::binRangeBegin, 257, "Bin index 257 is outside 0 to 256" },
        { linear, &Histogram::binRangeEnd, 256, "Bin index 256 is outside 0 to 255" },
        { linear, &Histogram::binRangeEnd, INT_MIN, "Bin index -2147483648 is outside 0 to 255" },
    };
    for(const Case &c : cases)
    {
        EXPECT_EQ((c.histogram.*c.query)(c.binIndex), 0) << c.error.toStdString();
        // takeFatalErrors empties the recorded list, so each case sees only its own single
        // message.
        EXPECT_EQ(YarvoTest::RecordingApplication::takeFatalErrors().join('\n').toStdString(),
                  "Exception: " + c.error.toStdString());
    }
}
