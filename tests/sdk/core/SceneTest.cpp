/*
 * Exercises the scene renderer directly, with no camera, world or Application, at a 194 by 120
 * sensor. Each test changes a field or two of CaptureParameters and compares the rendered cloud or
 * colour images with a default render. The checks cover geometry and validity, determinism in the
 * phase argument, subsampled sizes, depth and box regions of interest, signal to noise and valid
 * counts under acquisition and filter settings, colour balance and gamma, and sRGB encoding. Most
 * checks are relative to the default render, so they do not pin absolute values.
 */
#include "sdk/core/sim/Renderer.h"
#include "tests/sdk/core/TestClouds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using Yarvo::Sim::CaptureParameters;

namespace
{
    constexpr std::size_t sensorWidth = 194;
    constexpr std::size_t sensorHeight = 120;

    // Renders at phase 0 unless told otherwise; the same phase gives the same render, and changing
    // it moves an object.
    Yarvo::PointCloud::Data render(const CaptureParameters &parameters, double phase = 0.)
    {
        return Yarvo::Sim::renderPointCloud(sensorWidth, sensorHeight, parameters, phase);
    }

    double meanSnr(const Yarvo::PointCloud::Data &data)
    {
        double sum = 0.;
        std::size_t count = 0;
        // Only points whose z is not NaN are averaged, and a cloud with none gives 0 instead of
        // dividing by zero.
        for(std::size_t i = 0; i < data.snrs.size(); ++i)
        {
            if(!std::isnan(data.points.data()[i].z))
            {
                sum += data.snrs.data()[i];
                ++count;
            }
        }
        return count == 0 ? 0. : sum / static_cast<double>(count);
    }

    std::size_t valid(const Yarvo::PointCloud::Data &data)
    {
        // Wraps the raw data in a PointCloud to reuse the shared count of valid points.
        return YarvoTest::validPoints(Yarvo::PointCloud{ data });
    }

    template<typename T>
    bool sameBytes(const Yarvo::Array2D<T> &a, const Yarvo::Array2D<T> &b)
    {
        // Only element counts are compared, not width and height.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
    }
} // namespace

TEST(Scene, DefaultCaptureLooksLikeAScene)
{
    const auto data = render({});
    ASSERT_EQ(data.points.width(), sensorWidth);
    ASSERT_EQ(data.points.height(), sensorHeight);
    std::size_t validCount = 0;
    for(std::size_t i = 0; i < data.points.size(); ++i)
    {
        const auto &p = data.points.data()[i];
        const auto &n = data.normals.data()[i];
        EXPECT_EQ(data.imageRGBA.data()[i].a, 255);
        EXPECT_EQ(data.imageSRGB.data()[i].a, 255);
        if(std::isnan(p.z))
        {
            // An invalid point must be NaN in every coordinate, in w, and in the normal's z.
            EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y) && std::isnan(p.w) && std::isnan(n.z)) << i;
            continue;
        }
        ++validCount;
        EXPECT_EQ(p.w, 1.F);
        // Every valid point must lie between 600 and 1500 along z.
        EXPECT_GT(p.z, 600.F);
        EXPECT_LT(p.z, 1500.F);
        EXPECT_NEAR(std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z), 1., 1e-4);
        // With the camera at the origin, a negative dot product of normal and position means the
        // normal points back toward the camera.
        EXPECT_LT(n.x * p.x + n.y * p.y + n.z * p.z, 0.F) << "normals face the camera";
        EXPECT_GT(data.snrs.data()[i], 0.F);
    }
    // Most of the view is floor; the projector's shadows beside the objects give no points.
    EXPECT_GT(validCount, data.points.size() * 6 / 10);
    EXPECT_LT(validCount, data.points.size());
}

TEST(Scene, SameInputsGiveTheSameCloudAndThePhaseMovesAnObject)
{
    const auto a = render({}, 1.);
    const auto b = render({}, 1.);
    EXPECT_TRUE(sameBytes(a.points, b.points));
    EXPECT_TRUE(sameBytes(a.imageRGBA, b.imageRGBA));
    // Only the colour image is compared for phase 2.
    EXPECT_FALSE(sameBytes(a.imageRGBA, render({}, 2.).imageRGBA));
}

TEST(Scene, PixelSamplingReducesTheSize)
{
    for(const unsigned step : { 1U, 2U, 4U })
    {
        CaptureParameters parameters;
        parameters.pixelSubsampling = step;
        const auto data = render(parameters);
        // Sizes are integer quotients: with step 4, 194 / 4 = 48 and 120 / 4 = 30.
        EXPECT_EQ(data.points.width(), sensorWidth / step);
        EXPECT_EQ(data.points.height(), sensorHeight / step);
        EXPECT_EQ(data.imageSRGB.width(), sensorWidth / step);
    }
}

TEST(Scene, RegionOfInterestCutsPoints)
{
    const std::size_t all = valid(render({}));

    CaptureParameters depth;
    depth.depthEnabled = true;
    depth.depthMin = 950.;
    depth.depthMax = 1050.;
    const auto depthData = render(depth);
    // The range must keep some points and drop some, or the loop below could pass on an empty or
    // unfiltered cloud.
    EXPECT_GT(valid(depthData), 0U);
    EXPECT_LT(valid(depthData), all);
    for(const auto &p : depthData.points)
    {
        EXPECT_TRUE(std::isnan(p.z) || (p.z >= 950.F && p.z <= 1050.F));
    }

    // A box over the middle of the view, from 1100 mm up to 700 mm.
    CaptureParameters box;
    box.boxEnabled = true;
    // O, A and B span a 200 by 200 square at z 1100, centred on x = 0, y = 0.
    box.boxPointO = { -100.F, -100.F, 1100.F };
    box.boxPointA = { 100.F, -100.F, 1100.F };
    box.boxPointB = { -100.F, 100.F, 1100.F };
    box.boxExtentMin = -400.;
    box.boxExtentMax = 0.;
    const auto boxData = render(box);
    EXPECT_GT(valid(boxData), 0U);
    EXPECT_LT(valid(boxData), all);
    for(const auto &p : boxData.points)
    {
        // OA x OB points along +z, so heights -400..0 are z from 700 to 1100.
        EXPECT_TRUE(std::isnan(p.z)
                    || (p.x >= -100.F && p.x <= 100.F && p.y >= -100.F && p.y <= 100.F && p.z <= 1100.F && p.z >= 700.F));
    }
}

TEST(Scene, AcquisitionSettingsChangeSignalToNoise)
{
    const double normal = meanSnr(render({}));

    CaptureParameters shortExposure;
    shortExposure.acquisitions.front().exposureTimeMicroseconds = 2500.;
    // A shorter exposure lowers the mean SNR of the valid points.
    EXPECT_LT(meanSnr(render(shortExposure)), normal);

    CaptureParameters noLight;
    noLight.acquisitions.front().brightness = 0.;
    // With projector brightness 0, no point survives.
    EXPECT_EQ(valid(render(noLight)), 0U) << "no projector light, no points";

    CaptureParameters saturated;
    saturated.acquisitions.front().gain = 16.;
    // Gain 16 saturates pixels, which then give no points.
    EXPECT_LT(valid(render(saturated)), valid(render({})));

    // Without the outlier filter, which depends on the noise and so on the acquisitions.
    CaptureParameters single;
    single.outlierRemovalEnabled = false;
    CaptureParameters hdr = single;
    hdr.acquisitions.front().gain = 16.;
    hdr.acquisitions.push_back(CaptureParameters::Acquisition{});
    // Outlier removal is off in both, so only the acquisitions differ. Adding a default
    // acquisition to the gain-16 one must recover exactly the count of a single default
    // acquisition.
    EXPECT_EQ(valid(render(hdr)), valid(render(single))) << "a second acquisition fills the saturated pixels";

    CaptureParameters noOutlierFilter;
    noOutlierFilter.outlierRemovalEnabled = false;
    CaptureParameters strictOutlierFilter;
    strictOutlierFilter.outlierRemovalThreshold = 0.01;
    // Turning the outlier filter off may only keep more points, and a threshold of 0.01 must drop
    // some.
    EXPECT_GE(valid(render(noOutlierFilter)), valid(render({})));
    EXPECT_LT(valid(render(strictOutlierFilter)), valid(render({})));

    CaptureParameters strictNoiseFilter;
    strictNoiseFilter.noiseRemovalThreshold = 20.;
    // A noise threshold of 20 removes more points than the default.
    EXPECT_LT(valid(render(strictNoiseFilter)), valid(render({})));
}

TEST(Scene, ColourSettingsChangeColours)
{
    // channel is a pointer to member, so one lambda averages r, g or b over every pixel, including
    // those without a valid point.
    const auto meanChannel = [](const Yarvo::PointCloud::Data &data, std::uint8_t Yarvo::ColorRGBA::*channel) {
        double sum = 0.;
        for(const auto &c : data.imageRGBA)
        {
            sum += c.*channel;
        }
        return sum / static_cast<double>(data.imageRGBA.size());
    };
    const auto base = render({});

    CaptureParameters redder;
    redder.balanceRed = 2.;
    EXPECT_GT(meanChannel(render(redder), &Yarvo::ColorRGBA::r), meanChannel(base, &Yarvo::ColorRGBA::r) + 10.);
    // Green must stay exactly equal, so the red balance touches only the red channel.
    EXPECT_DOUBLE_EQ(meanChannel(render(redder), &Yarvo::ColorRGBA::g), meanChannel(base, &Yarvo::ColorRGBA::g));

    CaptureParameters brighter;
    brighter.gamma = 0.5;
    // Gamma 0.5 brightens mid tones, raising mean green by more than 10.
    EXPECT_GT(meanChannel(render(brighter), &Yarvo::ColorRGBA::g), meanChannel(base, &Yarvo::ColorRGBA::g) + 10.);

    CaptureParameters noColours;
    noColours.colorsEnabled = false;
    // With colours off, every red value is 0.
    EXPECT_EQ(meanChannel(render(noColours), &Yarvo::ColorRGBA::r), 0.);
}

TEST(Scene, TwoDimensionalImageMatchesTheSensorAndEncodesSrgb)
{
    const auto images = Yarvo::Sim::renderColorImages(sensorWidth, sensorHeight, {}, 0.);
    ASSERT_EQ(images.linear.width(), sensorWidth);
    ASSERT_EQ(images.srgb.height(), sensorHeight);
    for(std::size_t i = 0; i < images.linear.size(); ++i)
    {
        const auto linear = images.linear.data()[i];
        const auto srgb = images.srgb.data()[i];
        EXPECT_EQ(srgb.a, 255);
        EXPECT_GE(srgb.g, linear.g) << "sRGB encoding brightens mid tones";
    }
    // sRGB encoding keeps 0 and 255 fixed and lifts the mid tone 128 to 188.
    EXPECT_EQ(Yarvo::Sim::toSRGB({ 0, 255, 128, 255 }).g, 255);
    EXPECT_EQ(Yarvo::Sim::toSRGB({ 0, 255, 128, 255 }).r, 0);
    EXPECT_EQ(Yarvo::Sim::toSRGB({ 0, 255, 128, 255 }).b, 188);
}

// A camera's own defaults must give an image a user can see: neither dark nor washed out.
TEST(Scene, DefaultAcquisitionsGiveAWellExposedColourImage)
{
    struct Case
    {
        const char *name;
        CaptureParameters::Acquisition acquisition;
    };
    const Case cases[] = {
        { "3D defaults: projector on, short exposure", { 5.66, 1.8, 10000., 1. } },
        { "2D defaults: room light, long exposure, gain", { 4.0, 0., 20000., 3. } },
    };
    for(const Case &c : cases)
    {
        CaptureParameters parameters;
        parameters.acquisitions = { c.acquisition };
        const auto images = Yarvo::Sim::renderColorImages(sensorWidth, sensorHeight, parameters, 0.);
        std::size_t clipped = 0;
        double luminance = 0.;
        for(const auto &pixel : images.srgb)
        {
            // A pixel counts as clipped when any of its channels reaches 255.
            clipped += (pixel.r == 255 || pixel.g == 255 || pixel.b == 255) ? 1 : 0;
            // Rec. 709 luma weights give a perceived brightness from 0 to 255.
            luminance += 0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b;
        }
        luminance /= static_cast<double>(images.srgb.size());
        // Under 2% of pixels may clip: 23280 / 50 = 465. The mean luma must stay between 100 and
        // 230.
        EXPECT_LT(clipped, images.srgb.size() / 50) << c.name;
        EXPECT_GT(luminance, 100.) << c.name;
        EXPECT_LT(luminance, 230.) << c.name;
    }
}
