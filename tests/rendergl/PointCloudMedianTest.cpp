/*
 * Checks axisMedians against a brute-force reference on synthetic clouds. Each Cloud gives a grid
 * size and a per-point generator, and pointsOf turns it into points using a fixed-seed engine.
 * Every cloud is run once with z limits only and once with lateral limits as well. The reference
 * filters values by inclusive limits, sorts them and takes rank n / 2. Results must match exactly,
 * including std::nullopt when no value lies inside. The clouds cover empty input, ties, sawtooths,
 * NaN and infinities, at both small and large sizes.
 */
#include "rendergl/PointCloudMedian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::RenderGL;

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr AxisLimits zLimits{ 0.F, 5000.F };
    constexpr AxisLimits lateralLimits{ -5000.F, 5000.F };

    /// The element of rank n / 2 of the values inside the limits, by a full sort.
    std::optional<float> sortedMedian(const std::vector<Yarvo::PointXYZW> &points,
                                      float Yarvo::PointXYZW::*coordinate,
                                      AxisLimits limits)
    {
        std::vector<float> values;
        for(const auto &point : points)
        {
            const float value = point.*coordinate;
            // Inclusive at both ends. NaN fails both comparisons and so never counts; an infinite
            // value counts only when a limit is itself infinite.
            if(value >= limits.low && value <= limits.high)
            {
                values.push_back(value);
            }
        }
        if(values.empty())
        {
            return std::nullopt;
        }
        std::sort(values.begin(), values.end());
        // Index n / 2 takes the upper middle for even n: 100, 200, 300, 400 gives index 2, which
        // is 300.
        return values[values.size() / 2];
    }

    // A grid of width x height points in row-major order; the name appears in SCOPED_TRACE output.
    struct Cloud
    {
        std::string name;
        std::size_t width;
        std::size_t height;
        /// The point at index i (row-major), given a random source.
        std::function<Yarvo::PointXYZW(std::size_t, std::mt19937 &)> point;
    };

    std::vector<Yarvo::PointXYZW> pointsOf(const Cloud &cloud)
    {
        // A fixed seed and one engine shared by all points make each cloud identical on every run.
        // Reordering the engine calls changes the values but not what is checked.
        std::mt19937 random{ 5 };
        std::vector<Yarvo::PointXYZW> points(cloud.width * cloud.height);
        for(std::size_t i = 0; i < points.size(); ++i)
        {
            points[i] = cloud.point(i, random);
        }
        return points;
    }

    Yarvo::PointXYZW same(float value)
    {
        // Using the same value on all three axes lets one cloud exercise x, y and z at once.
        return { value, value, value, 1.F };
    }

    TEST(PointCloudMedian, IsTheElementOfRankHalfNOfTheValuesInsideTheLimits)
    {
        const auto uniform = [](float low, float high) {
            // Each point draws three separate values from the shared engine, so its axes differ
            // from one another.
            return [low, high](std::size_t, std::mt19937 &random) {
                std::uniform_real_distribution<float> value{ low, high };
                return Yarvo::PointXYZW{ value(random), value(random), value(random), 1.F };
            };
        };
        // Large clouds take the sampled way, small ones the direct way; both must agree with a sort.
        std::vector<Cloud> clouds = {
            { "one point", 1, 1, [](std::size_t, std::mt19937 &) { return Yarvo::PointXYZW{ -3, 4, 250, 1 }; } },
            { "even count: the upper middle", 4, 1,
              [](std::size_t i, std::mt19937 &) { return same(100.F * float(i + 1)); } },
            { "limits are inclusive, beyond them nothing counts", 6, 1,
              [](std::size_t i, std::mt19937 &) {
                  // For z limits [0, 5000] only 0 and 5000 count, so the median is 5000. For
                  // lateral limits [−5000, 5000] the values 0, 5000, −5000 and −0.5 count; sorted
                  // to −5000, −0.5, 0, 5000, the median is 0.
                  const float values[] = { 0.F, 5000.F, -5000.F, 5000.5F, -0.5F, -5000.5F };
                  return same(values[i]);
              } },
            { "all outside the limits", 640, 400, [](std::size_t, std::mt19937 &) { return same(-7000.F); } },
            { "no points at all", 640, 400, [](std::size_t, std::mt19937 &) { return same(nan); } },
            { "uniform, even count", 648, 400, uniform(-100.F, 4900.F) },
            { "uniform, odd count", 647, 401, uniform(-6000.F, 6000.F) },
            // The last few points make a group of their own, after whole blocks of groups.
            { "whole blocks and three points more", 3, 51201, uniform(-6000.F, 6000.F) },
            { "few distinct values: ties everywhere", 640, 480,
              [](std::size_t, std::mt19937 &random) { return same(100.F * float(random() % 3 + 1)); } },
            { "one value everywhere", 640, 480, [](std::size_t, std::mt19937 &) { return same(1234.5F); } },
            { "mostly shadow (NaN), infinities and far outliers", 800, 600,
              [](std::size_t i, std::mt19937 &random) {
                  // Seven in ten points are NaN on every axis. Of the rest, each index divisible
                  // by 97 is infinite, positive when even and negative when odd.
                  if(i % 10 < 7)
                  {
                      return same(nan);
                  }
                  if(i % 97 == 0)
                  {
                      return same(i % 2 == 0 ? infinity : -infinity);
                  }
                  std::normal_distribution<float> value{ 800.F, 300.F };
                  return Yarvo::PointXYZW{ value(random), value(random), value(random), 1.F };
              } },
            { "a tilted floor with noise and a shadowed band", 1944, 1200,
              [](std::size_t i, std::mt19937 &random) {
                  const std::size_t col = i % 1944;
                  const std::size_t row = i / 1944;
                  // Columns 1501 to 1599 form a NaN band across every row.
                  if(col > 1500 && col < 1600)
                  {
                      return same(nan);
                  }
                  std::normal_distribution<float> noise{ 0.F, 0.5F };
                  const float y = (float(row) - 600.F) * 0.4F;
                  // z is 1000 plus 0.3 per unit of y, with Gaussian noise of standard deviation
                  // 0.5.
                  return Yarvo::PointXYZW{ (float(col) - 972.F) * 0.4F, y, 1000.F + 0.3F * y + noise(random), 1.F };
              } },
            { "the values nearly all inside a hair's width", 640, 480,
              [](std::size_t i, std::mt19937 &) {
                  // nextafter moves 700 by one float step: down toward 0 when i % 3 is 0, up
                  // otherwise, so the values differ only in the last bit. Every thousandth point
                  // is 4000 instead.
                  return same(i % 1000 == 0 ? 4000.F : std::nextafter(700.F, 800.F * float(i % 3)));
              } },
        };
        // Sawtooth patterns: a regular pattern that lines up with an evenly spread sample makes it
        // misleading; the result must stay exact.
        for(const std::size_t period : { 4U, 16U, 60U, 64U, 100U, 128U, 256U, 1024U })
        {
            // The value i % period repeats with the given period across the 512 x 512 grid.
            clouds.push_back({ "sawtooth of period " + std::to_string(period), 512, 512,
                                  [period](std::size_t i, std::mt19937 &) { return same(float(i % period)); } });
        }
        for(const Cloud &cloud : clouds)
        {
            SCOPED_TRACE(cloud.name);
            const auto points = pointsOf(cloud);
            const Yarvo::Array2D<Yarvo::PointXYZW> array{ cloud.width, cloud.height, points };
            // Without lateral limits, x and y are expected to be nullopt rather than computed.
            const AxisMedians onAxis = axisMedians(array, zLimits, std::nullopt);
            EXPECT_EQ(onAxis.x, std::nullopt);
            EXPECT_EQ(onAxis.y, std::nullopt);
            EXPECT_EQ(onAxis.z, sortedMedian(points, &Yarvo::PointXYZW::z, zLimits));
            const AxisMedians offAxis = axisMedians(array, zLimits, lateralLimits);
            EXPECT_EQ(offAxis.x, sortedMedian(points, &Yarvo::PointXYZW::x, lateralLimits));
            EXPECT_EQ(offAxis.y, sortedMedian(points, &Yarvo::PointXYZW::y, lateralLimits));
            // Adding lateral limits must not change the z median.
            EXPECT_EQ(offAxis.z, onAxis.z);
        }
    }

    TEST(PointCloudMedian, LimitsMayBeInfinite)
    {
        const auto withInfinities = [](std::size_t i, std::mt19937 &random) {
            // Every seventh point is infinite on all axes. Among the others, those with i % 5 == 0
            // get a NaN z. Infinities therefore fall inside the infinite limits while NaN still
            // stays out.
            if(i % 7 == 0)
            {
                return same(i % 2 == 0 ? infinity : -infinity);
            }
            std::normal_distribution<float> value{ 800.F, 300.F };
            return Yarvo::PointXYZW{ value(random), value(random), i % 5 == 0 ? nan : value(random), 1.F };
        };
        constexpr AxisLimits everything{ -infinity, infinity };
        // Clouds of 30 x 20 and 648 x 400 points, so both a small and a large cloud meet infinite
        // limits.
        for(const Cloud &cloud : { Cloud{ "small", 30, 20, withInfinities }, Cloud{ "large", 648, 400, withInfinities } })
        {
            SCOPED_TRACE(cloud.name);
            const auto points = pointsOf(cloud);
            const AxisMedians medians = axisMedians({ cloud.width, cloud.height, points }, everything, everything);
            EXPECT_EQ(medians.x, sortedMedian(points, &Yarvo::PointXYZW::x, everything));
            EXPECT_EQ(medians.y, sortedMedian(points, &Yarvo::PointXYZW::y, everything));
            EXPECT_EQ(medians.z, sortedMedian(points, &Yarvo::PointXYZW::z, everything));
        }
    }
} // namespace
