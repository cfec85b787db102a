/*
 * Checks that the render-side PointCloud, built from a synthetic SDK cloud, reports its size and
 * per-pixel points, normals, SNR and colours. It refuses pixels outside the grid, checking the row
 * before the column, and gives every caller, across threads, the same lazily filled buffers. It
 * also checks PointCloudStatistics, covering which points count toward the z range and which
 * toward the per-axis median centre. Pixels are addressed as (row, col) and stored row by row, so
 * pixel (r, c) sits at index r * width + c.
 */
#include "rendergl/PointCloud.h"
#include "rendergl/PointCloudStatistics.h"
#include "tests/rendergl/TestPointClouds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

namespace
{
    using namespace Yarvo::RenderGL;
    using YarvoTest::noPoint;
    using YarvoTest::point;

    constexpr float floatMax = std::numeric_limits<float>::max();

    // Returns the text of the std::out_of_range thrown by pointAt, or an empty string when the
    // call succeeds; any other exception type passes through.
    std::string outOfRangeText(const PointCloud &cloud, std::size_t row, std::size_t col)
    {
        try
        {
            cloud.pointAt(row, col);
        }
        catch(const std::out_of_range &e)
        {
            return e.what();
        }
        return {};
    }

    TEST(RenderPointCloud, ReadsPixelsOfEveryKind)
    {
        // A 3 by 2 grid. Pixel (1, 1) is index 1 * 3 + 1 = 4, which holds point(7, 8, 9). Pixel
        // (0, 1) is index 1, which holds noPoint(). Pixel (1, 2) is index 5, which carries the
        // normal z of -1 and the SNR 5. Pixel (1, 0) is index 3, which carries the colour.
        const Yarvo::PointCloud sdk = YarvoTest::makeSdkPointCloud(3, 2,
                                                                     { point(1, 2, 3), noPoint(), point(4, 5, 6),
                                                                       noPoint(), point(7, 8, 9), noPoint() },
                                                                     { {}, {}, {}, {}, {}, { 0, 0, -1 } },
                                                                     { 0, 1, 2, 3, 4, 5 },
                                                                     { {}, {}, {}, { 10, 20, 30, 255 }, {}, {} });
        const PointCloud cloud{ sdk };
        EXPECT_EQ(cloud.width(), 3U);
        EXPECT_EQ(cloud.height(), 2U);
        EXPECT_EQ(cloud.size(), 6U);
        EXPECT_EQ(cloud.pointAt(1, 1), (Yarvo::PointXYZ{ 7, 8, 9 }));
        EXPECT_TRUE(std::isnan(cloud.pointAt(0, 1).z));
        // points() is a flat float array of x, y, z, w per pixel, so pixel 2's z is at 2 * 4 + 2
        // and holds the 6 of point(4, 5, 6).
        EXPECT_EQ(cloud.points()[2 * 4 + 2], 6.F);
        EXPECT_EQ(cloud.normalAt(1, 2).z, -1.F);
        EXPECT_EQ(cloud.snrAt(1, 2), 5.F);
        // The helper copies the sRGB bytes unchanged into the linear array, so both colour
        // accessors return the same numbers here.
        EXPECT_EQ(cloud.colorRGBAAt(1, 0), (Yarvo::ColorRGBA{ 10, 20, 30, 255 }));
        EXPECT_EQ(cloud.colorsSRGB()(1, 0), (Yarvo::ColorSRGB{ 10, 20, 30, 255 }));
    }

    TEST(RenderPointCloud, ColourImagesAsRawBytes)
    {
        const PointCloud cloud{ YarvoTest::makeSdkPointCloud(2, 1, { point(1, 2, 3), point(4, 5, 6) }, {}, {},
                                                             { { 1, 2, 3, 4 }, { 10, 20, 30, 255 } }) };
        // The raw bytes run r, g, b, a per pixel in pixel order, giving 8 bytes for these two
        // pixels.
        const std::uint8_t *linear = cloud.colorsRGBAData();
        EXPECT_EQ(std::vector<std::uint8_t>(linear, linear + 8), (std::vector<std::uint8_t>{ 1, 2, 3, 4, 10, 20, 30, 255 }));
        // The raw pointer must be the storage behind colorsRGBA() itself, not a second copy.
        EXPECT_EQ(linear, reinterpret_cast<const std::uint8_t *>(cloud.colorsRGBA().data())) << "filled once";
        EXPECT_EQ(cloud.colorsSRGBData()[4], 10);
    }

    TEST(RenderPointCloud, PixelsOutsideAreRefusedRowFirst)
    {
        // Width 1944 and height 1200, so the last valid pixel is (1199, 1943), as the final check
        // confirms.
        const PointCloud cloud{ YarvoTest::makeSdkPointCloud(1944, 1200) };
        EXPECT_EQ(outOfRangeText(cloud, 1200, 0), "Row outside of valid range! 1200 is >= 1200");
        // Both indices are out of range, but only the row is reported because it is checked first.
        EXPECT_EQ(outOfRangeText(cloud, 1200, 5000), "Row outside of valid range! 1200 is >= 1200");
        EXPECT_EQ(outOfRangeText(cloud, 0, 1944), "Col outside of valid range! 1944 is >= 1944");
        EXPECT_THROW(cloud.snrAt(0, 1944), std::out_of_range);
        EXPECT_THROW(cloud.normalAt(1200, 0), std::out_of_range);
        EXPECT_THROW(cloud.colorRGBAAt(1200, 0), std::out_of_range);
        EXPECT_NO_THROW(cloud.checkPixel(1199, 1943));
    }

    // Four threads ask for the cached arrays at once; identical pointers afterwards show that each
    // cache was filled a single time and shared.
    TEST(RenderPointCloud, CachesAreFilledOnceAcrossThreads)
    {
        const PointCloud cloud{ YarvoTest::makeSdkPointCloud(64, 48) };
        const float *normals[4] = {};
        const float *snrs[4] = {};
        const Yarvo::ColorSRGB *colors[4] = {};
        std::vector<std::thread> threads;
        for(std::size_t i = 0; i < 4; ++i)
        {
            threads.emplace_back([&, i] {
                normals[i] = cloud.normals();
                snrs[i] = cloud.snrs();
                colors[i] = cloud.colorsSRGB().data();
            });
        }
        for(auto &thread : threads)
        {
            thread.join();
        }
        for(std::size_t i = 1; i < 4; ++i)
        {
            EXPECT_EQ(normals[i], normals[0]);
            EXPECT_EQ(snrs[i], snrs[0]);
            EXPECT_EQ(colors[i], colors[0]);
        }
        EXPECT_NE(normals[0], nullptr);
        // Repeated calls hand back the very same object, not a rebuilt one.
        EXPECT_EQ(&cloud.colorsRGBA(), &cloud.colorsRGBA());
    }

    // Builds statistics for a cloud, passing onAxis through unchanged and defaulting it to true.
    PointCloudStatistics statisticsOf(const PointCloud &cloud, bool onAxis = true)
    {
        return PointCloudStatistics{ cloud, onAxis };
    }

    TEST(PointCloudStatistics, CloudsWithoutUsablePointsHaveNoRangeAndAFixedCentre)
    {
        // NaN, z = -5 and z = -0.5 are all rejected. This leaves the inverted start range (min =
        // float max, max = -float max), no valid points and the fixed fallback centre (0, 0,
        // 1000).
        const PointCloud cloud{ YarvoTest::makeSdkPointCloud(
            3, 1, { noPoint(), point(1, 1, -5), point(1, 1, -0.5F) }) };
        const auto statistics = statisticsOf(cloud);
        EXPECT_EQ(statistics.zRange().min, floatMax);
        EXPECT_EQ(statistics.zRange().max, -floatMax);
        EXPECT_FALSE(statistics.hasValidPoints());
        EXPECT_EQ(statistics.center(), Eigen::Vector3f(0, 0, 1000));
    }

    TEST(PointCloudStatistics, RangeAndMedianCentre)
    {
        struct Case
        {
            std::vector<Yarvo::PointXYZW> points;
            bool onAxis;
            float zMin;
            float zMax;
            Eigen::Vector3f center;
        };
        // The centre takes the upper middle of the sorted values. In the first case, 100, 200, 300
        // and 400 give index 4 / 2 = 2, which is 300. The third case, with onAxis false, takes
        // medians per axis: x {1, 2, 3} gives 2, y {-9, -8, -7} gives -8 and z {10, 20, 30} gives
        // 20.
        const Case cases[] = {
            // Even count: the upper of the two middle values.
            { { point(0, 0, 100), point(0, 0, 400), point(0, 0, 200), point(0, 0, 300) }, true, 100, 400, { 0, 0, 300 } },
            // 5000 counts for the centre, 5000.5 only for the range; 0 counts for both.
            { { point(0, 0, 5000), point(0, 0, 5000.5F), point(0, 0, 0) }, true, 0, 5000.5F, { 0, 0, 5000 } },
            { { point(1, -7, 10), point(3, -9, 20), point(2, -8, 30), noPoint() }, false, 10, 30, { 2, -8, 20 } },
            // Negative z and NaN count for neither, among the first four points and after them.
            { { point(0, 0, -5), noPoint(), point(0, 0, 7), point(0, 0, -0.5F), point(0, 0, 3), point(0, 0, -1) },
              true, 3, 7, { 0, 0, 7 } },
            // x outside +-5000 gives 0; y in range still counts.
            { { point(6000, 5, 10), point(-7000, 6, 20), point(5000.5F, 7, 30) }, false, 10, 30, { 0, 6, 20 } },
        };
        for(const auto &c : cases)
        {
            const PointCloud cloud{ YarvoTest::makeSdkPointCloud(c.points.size(), 1, c.points) };
            const auto statistics = statisticsOf(cloud, c.onAxis);
            EXPECT_EQ(statistics.zRange().min, c.zMin);
            EXPECT_EQ(statistics.zRange().max, c.zMax);
            EXPECT_TRUE(statistics.hasValidPoints());
            EXPECT_EQ(statistics.center(), c.center) << statistics.center().transpose();
        }
    }

    // statistics is const, yet recomputeZRange's result is what later zRange() reads return.
    TEST(PointCloudStatistics, RecomputedRangeIsKeptForLaterReads)
    {
        const PointCloud cloud{ YarvoTest::makeSdkPointCloud(3, 1, { point(0, 0, 30), noPoint(), point(0, 0, 10) }) };
        const auto statistics = statisticsOf(cloud);
        const ZRange recomputed = statistics.recomputeZRange();
        EXPECT_EQ(recomputed.min, 10.F);
        EXPECT_EQ(recomputed.max, 30.F);
        EXPECT_EQ(statistics.zRange().min, 10.F);
        EXPECT_EQ(statistics.recomputeZRange().max, 30.F);
    }
} // namespace
