/*
 * Benchmarks the cost of building a 3D frame from a full-size synthetic point cloud, against a
 * plain memcpy of the same points as a baseline. The cloud is generated once and shared by both
 * benchmarks. main starts a QCoreApplication and reports each frame3DConstruction variant as a
 * ratio to the copy.
 */
#include "bench/RatioReporter.h"
#include "qt/application/ApiWrapperPtr.h"
#include "qt/application/ExecutionContextManager.h"
#include "qt/frames/Frame3D.h"

#include <Yarvo/Settings.h>

#include <QCoreApplication>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
    constexpr std::size_t width = 1944;
    constexpr std::size_t height = 1200;

    /// A tilted floor about a metre away with noise, and a shadowed band without points.
    const Yarvo::PointCloud &cameraPointCloud()
    {
        // Built once, on first use, by a static lambda; the fixed seed 11 gives every run the same
        // noise.
        static const Yarvo::PointCloud cloud = [] {
            const std::size_t size = width * height;
            std::mt19937 random{ 11 };
            std::normal_distribution<float> noise{ 0.F, 0.5F };
            std::vector<Yarvo::PointXYZW> points(size);
            for(std::size_t row = 0; row < height; ++row)
            {
                for(std::size_t col = 0; col < width; ++col)
                {
                    // 972 and 600 are half the width and height, which centres the grid. With a
                    // step of 0.4, x runs from -388.8 to 388.4.
                    const float x = (static_cast<float>(col) - 972.F) * 0.4F;
                    const float y = (static_cast<float>(row) - 600.F) * 0.4F;
                    // Columns 1501 to 1599, 99 of the 1944, form the shadowed band; its points are
                    // NaN with weight 0.
                    const bool shadow = col > 1500 && col < 1600;
                    const float nan = std::numeric_limits<float>::quiet_NaN();
                    // Points are stored row by row. z rises with y: about 928 on the top row (y =
                    // -240) and about 1071.9 on the bottom row, plus noise with standard deviation
                    // 0.5.
                    points[col + row * width] = shadow ? Yarvo::PointXYZW{ nan, nan, nan, 0.F }
                                                       : Yarvo::PointXYZW{ x, y, 1000.F + 0.3F * y + noise(random), 1.F };
                }
            }
            // Normals, SNR and both colour layers are default-filled to the same size, so every
            // component matches the points' dimensions.
            return Yarvo::PointCloud{ Yarvo::PointCloud::Data{
                { width, height, std::move(points) },
                { width, height, std::vector<Yarvo::NormalXYZ>(size) },
                { width, height, std::vector<Yarvo::SNR>(size) },
                { width, height, std::vector<Yarvo::ColorRGBA>(size) },
                { width, height, std::vector<Yarvo::ColorSRGB>(size) },
            } };
        }();
        return cloud;
    }

    void copyPointsBaseline(benchmark::State &state)
    {
        // The points are copied out once, outside the timed loop; DoNotOptimize and ClobberMemory
        // keep the compiler from dropping the memcpy.
        const auto points = cameraPointCloud().copyPointsXYZW();
        std::vector<Yarvo::PointXYZW> target(points.size());
        for(auto _ : state)
        {
            std::memcpy(target.data(), points.data(), points.size() * sizeof(Yarvo::PointXYZW));
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }

    /// What a new capture costs the GUI thread: the frame with its render cloud and its depth
    /// range; with argument 1 also the median centre that a view reset asks for (z only, the
    /// centre on the optical axis), with argument 2 that centre off the axis (x, y and z), as with
    /// the region-of-interest box on.
    void frame3DConstruction(benchmark::State &state)
    {
        // Arguments 1 and 2 both compute the centre; only argument 2 also turns the
        // region-of-interest box on.
        const bool withCenter = state.range(0) >= 1;
        Yarvo::Settings settings;
        settings.get<Yarvo::Settings::RegionOfInterest::Box::Enabled>() =
            Yarvo::Settings::RegionOfInterest::Box::Enabled{ state.range(0) == 2 };
        YarvoQt::ExecutionContextManager manager;
        const auto &cloud = cameraPointCloud();
        for(auto _ : state)
        {
            // The wrapper goes out of scope at the end of each iteration, so the frame's release
            // falls inside the timed loop too.
            YarvoQt::ApiWrapperPtr<YarvoQt::Frame3D> frame{
                manager, new YarvoQt::Frame3D{ manager, Yarvo::Frame{}, settings, cloud, std::nullopt,
                                               std::chrono::microseconds{ 1 } }
            };
            benchmark::DoNotOptimize(frame->zRange());
            benchmark::DoNotOptimize(frame->hasValidPoints());
            if(withCenter)
            {
                benchmark::DoNotOptimize(frame->pointCloudCenter());
            }
        }
    }
} // namespace

BENCHMARK(copyPointsBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(frame3DConstruction)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app{ argc, argv };
    // Each pair names a benchmark variant and the baseline its time is divided by.
    return YarvoBench::runWithRatios(argc, argv,
                                     { { "frame3DConstruction/0", "copyPointsBaseline" },
                                       { "frame3DConstruction/1", "copyPointsBaseline" },
                                       { "frame3DConstruction/2", "copyPointsBaseline" } });
}
