/*
 * Tests Frame2D and Frame3D as QML and the viewers read them, using frames built from hand-made
 * fixture clouds with no camera: type, save and export filters, file names, per-pixel read-outs,
 * depth range, centre, settings and histograms. Read-outs outside the frame do not throw to the
 * caller; their texts are checked through RecordingApplication::takeFatalErrors. RangeF equality
 * is also tested.
 */
#include "qt/frames/RangeF.h"
#include "tests/qt/frames/FrameFixtures.h"
#include "tests/support/RecordingApplication.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QSignalSpy>

using namespace YarvoQt;
using YarvoTest::RecordingApplication;

namespace
{
    // The four export filters a 3D frame offers, in the order it returns them.
    const QStringList exportFilters{ "PLY File - Unordered Points (*.ply)",
                                     "PLY File - Ordered Points (*.ply)",
                                     "ASCII Points File (*.xyz)",
                                     "Point Cloud Data File (*.pcd)" };

    // Both frame kinds offer all six colour-image filters in this order.
    const QStringList colorImageFilters{ "PNG, sRGB color space (*.png)", "PNG, linear color space (*.png)",
                                         "BMP, sRGB color space (*.bmp)", "BMP, linear color space (*.bmp)",
                                         "JPG, sRGB color space (*.jpg)", "JPG, linear color space (*.jpg)" };

    // Only the ROI box's Enabled flag is set; everything else stays at its default.
    Yarvo::Settings settingsWithRoiBox(bool enabled)
    {
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::RegionOfInterest::Box::Enabled>() =
            Yarvo::Settings::RegionOfInterest::Box::Enabled{ enabled };
        return settings;
    }

    class FrameTest : public ::testing::Test
    {
    protected:
        ExecutionContextManager manager;
    };
} // namespace

// 2D frames offer no save or export filters, and 3D frames offer one YDF save and four exports.
// The file name is the last part of the path ("/some/folder/scan.ydf" → "scan.ydf"), and a
// file-info model exists only when there is a file.
TEST_F(FrameTest, TypeFormatsAndFileNameOfBothKinds)
{
    const auto frame2D = YarvoTest::makeFrame2D(manager, { 4, 2, std::vector<Yarvo::ColorRGBA>(8) });
    const auto captured3D = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(4, 2), Yarvo::Settings{});
    const auto opened3D = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(4, 2), std::nullopt,
                                                 QString{ "/some/folder/scan.ydf" });
    struct Case
    {
        FrameBase *frame;
        FrameBase::Type type;
        bool canSave;
        QStringList saveFilters;
        QStringList exportFilters;
        QString fileName;
    };
    const std::vector<Case> cases{
        { frame2D.get(), FrameBase::Type2D, false, {}, {}, "" },
        { captured3D.get(), FrameBase::Type3D, true, { "Yarvo Data File (*.ydf)" }, exportFilters, "" },
        { opened3D.get(), FrameBase::Type3D, true, { "Yarvo Data File (*.ydf)" }, exportFilters, "scan.ydf" },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.frame->metaObject()->className());
        // As QML reads them.
        EXPECT_EQ(c.frame->property("type").toInt(), c.type);
        EXPECT_EQ(c.frame->property("canSave").toBool(), c.canSave);
        // canExport is expected to equal canSave in every case.
        EXPECT_EQ(c.frame->property("canExport").toBool(), c.canSave);
        EXPECT_EQ(c.frame->property("fileName").toString(), c.fileName);
        EXPECT_EQ(c.frame->saveFrameNameFilters(), c.saveFilters);
        EXPECT_EQ(c.frame->exportFrameNameFilters(), c.exportFilters);
        EXPECT_EQ(c.frame->saveColorImageNameFilters(), colorImageFilters);
        EXPECT_EQ(c.frame->property("width").toInt(), 4);
        EXPECT_EQ(c.frame->property("height").toInt(), 2);
        EXPECT_EQ(c.frame->fileInfoModel() != nullptr, !c.fileName.isEmpty()) << "file information needs a file";
    }
    // The casts go through FrameBase so that the check uses the meta-object type and not the
    // static type.
    EXPECT_TRUE(qobject_cast<Frame2D *>(static_cast<FrameBase *>(frame2D.get())));
    EXPECT_FALSE(qobject_cast<Frame3D *>(static_cast<FrameBase *>(frame2D.get())));
    EXPECT_TRUE(qobject_cast<Frame3D *>(static_cast<FrameBase *>(opened3D.get())));
}

// 1944 / 1200 is 1.62; the first check wants exactly the float division and the second allows
// rounding.
TEST_F(FrameTest, AspectRatioOfACameraFrame)
{
    const auto frame = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(1944, 1200), Yarvo::Settings{});
    EXPECT_EQ(frame->aspectRatio(), 1944.0f / 1200.0f);
    EXPECT_FLOAT_EQ(frame->aspectRatio(), 1.62f);
}

// Coordinates become unsigned, so row -1 is shown as 18446744073709551615 (2^64 − 1). Only the
// first bad coordinate is reported: (1200, 5000) gives only the row text. (1199, 1943) is the last
// pixel and adds nothing, so each read-out yields exactly three texts.
TEST_F(FrameTest, ReadOutsOutsideTheFrameGoToTheFatalPathWithTheirTexts)
{
    const auto frame3D = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(1944, 1200), Yarvo::Settings{});
    const auto frame2D = YarvoTest::makeFrame2D(manager, { 1944, 1200, std::vector<Yarvo::ColorRGBA>(1944 * 1200) });
    const QString rowMinusOne = "Exception: Row outside of valid range! 18446744073709551615 is >= 1200";
    const QString col1944 = "Exception: Col outside of valid range! 1944 is >= 1944";
    const QString row1200 = "Exception: Row outside of valid range! 1200 is >= 1200";
    struct Case
    {
        const char *readOut;
        std::function<void(int, int)> read;
    };
    const std::vector<Case> cases{
        { "3D colorAtPixel", [&](int r, int c) { frame3D->colorAtPixel(r, c); } },
        { "3D pointAtPixel", [&](int r, int c) { frame3D->pointAtPixel(r, c); } },
        { "3D normalAtPixel", [&](int r, int c) { frame3D->normalAtPixel(r, c); } },
        { "3D snrAtPixel", [&](int r, int c) { frame3D->snrAtPixel(r, c); } },
        { "2D colorAtPixel", [&](int r, int c) { frame2D->colorAtPixel(r, c); } },
    };
    for(const Case &c : cases)
    {
        SCOPED_TRACE(c.readOut);
        c.read(-1, 0);
        c.read(0, 1944);
        c.read(1200, 5000);
        c.read(1199, 1943);
        EXPECT_EQ(RecordingApplication::takeFatalErrors(), QStringList({ rowMinusOne, col1944, row1200 }));
    }
}

TEST_F(FrameTest, ReadOutsInsideTheFrame)
{
    // A 3 × 2 cloud whose point at row 1, col 2 is NaN and whose other points have z = 300 + col.
    const auto cloud = YarvoTest::makePointCloud(3, 2, [](std::size_t row, std::size_t col) {
        return row == 1 && col == 2 ? Yarvo::PointXYZW{ YarvoTest::nan, YarvoTest::nan, YarvoTest::nan, 0.F }
                                    : Yarvo::PointXYZW{ 1.F, 2.F, 300.F + static_cast<float>(col), 1.F };
    });
    const auto frame3D = YarvoTest::makeFrame3D(manager, cloud, Yarvo::Settings{});
    EXPECT_EQ(frame3D->pointAtPixel(0, 1), QVector3D(1.F, 2.F, 301.F));
    EXPECT_TRUE(std::isnan(frame3D->pointAtPixel(1, 2).z()));
    EXPECT_EQ(frame3D->normalAtPixel(1, 1), QVector3D(0.F, 0.F, -1.F));
    // The fixture's SNR is row + col, so pixel (1, 2) gives 3, even where the point is NaN.
    EXPECT_EQ(frame3D->snrAtPixel(1, 2), 3.F);
    // The fixture's colours have alpha 0; the read-out always gives 255.
    EXPECT_EQ(frame3D->colorAtPixel(1, 2), QColor(1, 2, 7, 255));

    // The second pixel has alpha 0 and still reads back with alpha 255.
    const auto frame2D = YarvoTest::makeFrame2D(manager, { 2, 1, { { 1, 2, 3, 255 }, { 10, 20, 30, 0 } } });
    EXPECT_EQ(frame2D->colorAtPixel(0, 1), QColor(10, 20, 30, 255));
    EXPECT_TRUE(RecordingApplication::takeFatalErrors().isEmpty());
}

// NaN and the negative z are left out of the range, so the z values 100, −5, NaN and 400 give
// 100..400.
TEST_F(FrameTest, DepthRangeAndValidPoints)
{
    const auto valid = YarvoTest::makeFrame3D(manager, YarvoTest::makePointCloud(4, 1, [](std::size_t, std::size_t col) {
        const float z[] = { 100.F, -5.F, YarvoTest::nan, 400.F };
        return Yarvo::PointXYZW{ 0.F, 0.F, z[col], 1.F };
    }), Yarvo::Settings{});
    EXPECT_EQ(valid->zRange(), RangeF(100.F, 400.F));
    EXPECT_TRUE(valid->property("hasValidPoints").toBool());
    EXPECT_EQ(valid->property("zRange").value<RangeF>(), RangeF(100.F, 400.F));

    // With every point NaN there are no valid points and the centre falls back to (0, 0, 1000),
    // even though no point has z 1000.
    const auto empty = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(3, 3, YarvoTest::nan), std::nullopt);
    EXPECT_FALSE(empty->hasValidPoints());
    EXPECT_EQ(empty->pointCloudCenter(), Eigen::Vector3f(0.F, 0.F, 1000.F));
}

TEST_F(FrameTest, CentreLeavesTheOpticalAxisOnlyWithAnEnabledRoiBox)
{
    // x = 100 + col, y = 50: the median centre is off the axis in x and y.
    const auto cloud = YarvoTest::makePointCloud(3, 1, [](std::size_t, std::size_t col) {
        return Yarvo::PointXYZW{ 100.F + static_cast<float>(col), 50.F, 700.F, 1.F };
    });
    struct Case
    {
        std::optional<Yarvo::Settings> settings;
        Eigen::Vector3f center;
    };
    // Without an enabled ROI box the centre stays on the optical axis at the cloud's depth. With
    // the box enabled it takes the median x of 100, 101 and 102, which is 101, and y 50.
    const std::vector<Case> cases{
        { std::nullopt, { 0.F, 0.F, 700.F } },
        { Yarvo::Settings{}, { 0.F, 0.F, 700.F } },
        { settingsWithRoiBox(false), { 0.F, 0.F, 700.F } },
        { settingsWithRoiBox(true), { 101.F, 50.F, 700.F } },
    };
    for(const Case &c : cases)
    {
        EXPECT_EQ(YarvoTest::makeFrame3D(manager, cloud, c.settings)->pointCloudCenter(), c.center);
    }
}

// Without settings, settingsInfoModel is null and apiSettings throws a std::runtime_error with
// exactly this text.
TEST_F(FrameTest, FrameWithoutSettings)
{
    const auto frame = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(2, 2), std::nullopt);
    EXPECT_FALSE(frame->hasSettings());
    EXPECT_EQ(frame->settingsInfoModel(), nullptr);
    try
    {
        frame->apiSettings();
        FAIL() << "no exception";
    }
    catch(const std::runtime_error &e)
    {
        EXPECT_STREQ(e.what(), "Called apiSettings(), but this frame does not contain settings");
    }
    EXPECT_TRUE(YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(2, 2), Yarvo::Settings{})->hasSettings());
}

// Average intensity is the mean of all colour channels without alpha: (0+0+0+255+128+1)/6 = 64.
// The linear histogram has 256 bins and the logarithmic one 36. Both properties return the same
// object on every read.
TEST_F(FrameTest, HistogramsAreBuiltOnceFromTheColourImage)
{
    const auto frame = YarvoTest::makeFrame2D(manager, { 2, 1, { { 0, 0, 0, 255 }, { 255, 128, 1, 0 } } });
    EXPECT_FLOAT_EQ(frame->averageIntensity(), 64.0f);
    auto *linear = frame->property("linearHistogram").value<Histogram *>();
    auto *logarithmic = frame->property("logarithmicHistogram").value<Histogram *>();
    ASSERT_NE(linear, nullptr);
    ASSERT_NE(logarithmic, nullptr);
    EXPECT_EQ(linear->bins(), 256);
    EXPECT_EQ(logarithmic->bins(), 36);
    EXPECT_EQ(linear->count(128), 1U);
    EXPECT_EQ(logarithmic->count(32), 1U);
    EXPECT_EQ(frame->linearHistogram(), linear);
    EXPECT_EQ(frame->logarithmicHistogram(), logarithmic);

    // A 3D frame counts its point cloud's linear colours.
    const auto frame3D = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(2, 1), std::nullopt);
    // Two pixels times three channels give 6 observations; the fixture's blue channel is 7 for
    // both pixels, so bin 7 holds 2.
    EXPECT_EQ(frame3D->linearHistogram()->observations(), 6U);
    EXPECT_EQ(frame3D->linearHistogram()->count(7), 2U);
}

// The calls set "/a", repeat it, set "/b", clear, and clear again; only the changes signal, 3 in
// all, and a cleared name reads as "".
TEST_F(FrameTest, SetFileNameSignalsOnlyChanges)
{
    const auto frame = YarvoTest::makeFrame3D(manager, YarvoTest::flatPointCloud(2, 2), std::nullopt);
    QSignalSpy spy{ frame.get(), &FrameBase::fileNameChanged };
    frame->setFileName(QString{ "/a/scan.ydf" });
    frame->setFileName(QString{ "/a/scan.ydf" });
    frame->setFileName(QString{ "/b/scan.ydf" });
    frame->setFileName(std::nullopt);
    frame->setFileName(std::nullopt);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(frame->fileName(), "");
}

// Equality compares the bounds as floats, so a NaN bound never equals itself, and != is the exact
// negation of ==.
TEST(RangeFTest, EqualityFollowsFloatComparison)
{
    const float nan = YarvoTest::nan;
    EXPECT_TRUE(RangeF(0.F, 1.F) == RangeF(0.F, 1.F));
    EXPECT_FALSE(RangeF(0.F, 1.F) != RangeF(0.F, 1.F));
    EXPECT_FALSE(RangeF(nan, 1.F) == RangeF(nan, 1.F));
    EXPECT_TRUE(RangeF(nan, 1.F) != RangeF(nan, 1.F));
    EXPECT_TRUE(RangeF(0.F, 1.F) != RangeF(0.F, 2.F));
}
