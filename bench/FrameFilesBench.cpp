// Speed of writing and reading frame files at the full 1944 x 1200 size with about 80% valid
// points, each against a plain write (or read) of the same number of bytes and, where PCL is
// installed, against PCL's own binary PLY and PCD writers; prints the ratios of one run.

#include "sdk/core/sim/Renderer.h"
#include "sdk/core/src/files/PointCloudExports.h"
#include "sdk/core/src/files/Ydf.h"
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#ifdef YARVO_BENCH_WITH_PCL
#include <pcl/io/pcd_io.h>
#include <pcl/io/ply_io.h>
#include <pcl/point_cloud.h>
#include <pcl/point_types.h>
#endif

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

namespace
{
    namespace fs = std::filesystem;

    // Made once per process on first use, so every benchmark writes into the same folder under the
    // system's temporary directory and creating it is never inside a timed loop.
    const fs::path &benchDir()
    {
        static const fs::path dir = [] {
            auto d = fs::temp_directory_path() / "yarvo-bench";
            fs::create_directories(d);
            return d;
        }();
        return dir;
    }

    std::string pathOf(const char *name)
    {
        return (benchDir() / name).string();
    }

    /// The simulated scene with points removed in a fixed pattern until 80% remain.
    const Yarvo::PointCloud &benchCloud()
    {
        // Built once on first use and shared by every benchmark here, so rendering and thinning
        // the scene are never timed. The pass counts valid points (z not NaN), then walks every
        // third index and turns valid points into NaN until the count falls to 80% of all points.
        // At 1944 x 1200 that target is 2,332,800 * 8 / 10 = 1,866,240. A cloud already at or
        // below it is left as it is, and at most one point in three can be removed.
        static const Yarvo::PointCloud cloud = [] {
            auto data = Yarvo::Sim::renderPointCloud(1944, 1200, {}, 0.);
            std::vector<Yarvo::PointXYZW> points{ data.points.begin(), data.points.end() };
            std::size_t valid = 0;
            for(const auto &p : points)
            {
                valid += std::isnan(p.z) ? 0 : 1;
            }
            const std::size_t wanted = points.size() * 8 / 10;
            const float nan = std::numeric_limits<float>::quiet_NaN();
            for(std::size_t i = 0; i < points.size() && valid > wanted; i += 3)
            {
                if(!std::isnan(points[i].z))
                {
                    points[i] = { nan, nan, nan, nan };
                    --valid;
                }
            }
            // The thinned points replace the rendered ones in a grid of the same shape; the other
            // fields of the rendered data are kept as they are.
            data.points = Yarvo::Array2D<Yarvo::PointXYZW>{ 1944, 1200, std::move(points) };
            return Yarvo::PointCloud{ std::move(data) };
        }();
        return cloud;
    }

    Yarvo::Detail::YdfContents benchContents()
    {
        Yarvo::Detail::YdfContents contents;
        // Copies the shared cloud, so each caller owns its contents and the cached cloud is left
        // untouched.
        contents.pointCloud = benchCloud();
        contents.cameraInfo = { { "Model", "yarvoAlphaMedium" }, { "SerialNumber", "21ALM0001" } };
        return contents;
    }

    void plainWrite(benchmark::State &state, const std::string &sizeOf)
    {
        // The file named by sizeOf decides how many bytes each loop writes, so the plain write
        // moves exactly as many bytes as the format writer did. That file must exist before this
        // is called.
        const auto bytes = static_cast<std::size_t>(fs::file_size(sizeOf));
        const std::vector<char> buffer(bytes, 'x');
        const auto path = pathOf("plain.bin");
        for(auto _ : state)
        {
            std::FILE *file = std::fopen(path.c_str(), "wb");
            std::fwrite(buffer.data(), 1, buffer.size(), file);
            std::fclose(file);
        }
        // Bytes processed lets the library report throughput as well as time; the count is the
        // same for every iteration.
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    }

    template<typename Write>
    void timedWrite(benchmark::State &state, const std::string &path, const Write &write)
    {
        write(path); // warm-up: the first write of a run also pays for the page cache's growth
        for(auto _ : state)
        {
            write(path);
        }
        // The size is read after the loop, from the last write, so it is what the writer actually
        // produced.
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
    }
} // namespace

static void ydfSave(benchmark::State &state)
{
    const auto contents = benchContents();
    timedWrite(state, pathOf("frame.ydf"), [&](const std::string &p) { Yarvo::Detail::writeYdf(p, contents); });
}

static void ydfLoad(benchmark::State &state)
{
    const auto path = pathOf("frame.ydf");
    // The file is written here rather than taken from ydfSave, so this benchmark does not depend
    // on the order benchmarks run in or on a filter that skips ydfSave.
    Yarvo::Detail::writeYdf(path, benchContents());
    for(auto _ : state)
    {
        // DoNotOptimize keeps the loaded result alive so the read cannot be dropped; each
        // iteration builds and destroys what readYdf returns.
        benchmark::DoNotOptimize(Yarvo::Detail::readYdf(path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}

static void plainReadOfYdfBytes(benchmark::State &state)
{
    const auto path = pathOf("frame.ydf");
    Yarvo::Detail::writeYdf(path, benchContents());
    const auto bytes = static_cast<std::size_t>(fs::file_size(path));
    for(auto _ : state)
    {
        // Into new memory each time, as a loader must.
        std::vector<char> buffer(bytes);
        std::FILE *file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, bytes, file));
        std::fclose(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

static void plainWriteOfYdfBytes(benchmark::State &state)
{
    // The real YDF file is written first so plainWrite sizes its buffer to the bytes writeYdf
    // produces.
    Yarvo::Detail::writeYdf(pathOf("frame.ydf"), benchContents());
    plainWrite(state, pathOf("frame.ydf"));
}

static void plyOrderedSave(benchmark::State &state)
{
    timedWrite(state, pathOf("ordered.ply"), [](const std::string &p) { Yarvo::Detail::writePly(p, benchCloud(), true); });
}

static void plyUnorderedSave(benchmark::State &state)
{
    timedWrite(state, pathOf("unordered.ply"), [](const std::string &p) { Yarvo::Detail::writePly(p, benchCloud(), false); });
}

static void plainWriteOfOrderedPlyBytes(benchmark::State &state)
{
    // The third argument selects ordered or unordered output here and in plyUnorderedSave; each
    // has its own file and its own baseline sized by that file.
    Yarvo::Detail::writePly(pathOf("ordered.ply"), benchCloud(), true);
    plainWrite(state, pathOf("ordered.ply"));
}

static void plainWriteOfUnorderedPlyBytes(benchmark::State &state)
{
    Yarvo::Detail::writePly(pathOf("unordered.ply"), benchCloud(), false);
    plainWrite(state, pathOf("unordered.ply"));
}

static void pcdSave(benchmark::State &state)
{
    timedWrite(state, pathOf("cloud.pcd"), [](const std::string &p) { Yarvo::Detail::writePcd(p, benchCloud()); });
}

static void plainWriteOfPcdBytes(benchmark::State &state)
{
    Yarvo::Detail::writePcd(pathOf("cloud.pcd"), benchCloud());
    plainWrite(state, pathOf("cloud.pcd"));
}

// Each format benchmark is registered next to its plain baseline; main pairs them by these
// function names, which must match the strings there.
BENCHMARK(ydfSave)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWriteOfYdfBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ydfLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(plainReadOfYdfBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(plyOrderedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWriteOfOrderedPlyBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(plyUnorderedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWriteOfUnorderedPlyBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(pcdSave)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWriteOfPcdBytes)->Unit(benchmark::kMillisecond);

#ifdef YARVO_BENCH_WITH_PCL
namespace
{
    /// The bench cloud as PCL's organised cloud, made once outside the timing.
    const pcl::PointCloud<pcl::PointXYZRGBNormal> &pclCloud()
    {
        // Converted once, so pclPlyBinarySave and pclPcdBinarySave time only PCL's writers. The
        // copies of points, normals and sRGB colours share the source's width and height, so index
        // i names the same pixel in all three and in the PCL cloud.
        static const pcl::PointCloud<pcl::PointXYZRGBNormal> cloud = [] {
            const auto &source = benchCloud();
            const auto points = source.copyPointsXYZW();
            const auto normals = source.copyNormalsXYZ();
            const auto colors = source.copyImageSRGB();
            pcl::PointCloud<pcl::PointXYZRGBNormal> result{ static_cast<std::uint32_t>(source.width()),
                                                            static_cast<std::uint32_t>(source.height()) };
            // The thinned points are NaN, so the cloud is marked as not dense.
            result.is_dense = false;
            for(std::size_t i = 0; i < points.size(); ++i)
            {
                auto &p = result[i];
                p.x = points.data()[i].x;
                p.y = points.data()[i].y;
                p.z = points.data()[i].z;
                p.r = colors.data()[i].r;
                p.g = colors.data()[i].g;
                p.b = colors.data()[i].b;
                p.normal_x = normals.data()[i].x;
                p.normal_y = normals.data()[i].y;
                p.normal_z = normals.data()[i].z;
            }
            return result;
        }();
        return cloud;
    }
} // namespace

static void pclPlyBinarySave(benchmark::State &state)
{
    const auto &cloud = pclCloud();
    timedWrite(state, pathOf("pcl.ply"), [&](const std::string &p) { pcl::io::savePLYFileBinary(p, cloud); });
}

static void pclPcdBinarySave(benchmark::State &state)
{
    pcl::PointCloud<pcl::PointXYZRGB> cloud;
    // The copy into PointXYZRGB drops the normals and happens outside the timing.
    pcl::copyPointCloud(pclCloud(), cloud);
    timedWrite(state, pathOf("pcl.pcd"), [&](const std::string &p) { pcl::io::savePCDFileBinary(p, cloud); });
}

BENCHMARK(pclPlyBinarySave)->Unit(benchmark::kMillisecond);
BENCHMARK(pclPcdBinarySave)->Unit(benchmark::kMillisecond);
#endif

int main(int argc, char **argv)
{
    // Each pair is a benchmark and the one it is compared with. The last two pairs name PCL
    // benchmarks, which exist only when PCL is built in.
    return YarvoBench::runWithRatios(argc,
                                     argv,
                                     { { "ydfSave", "plainWriteOfYdfBytes" },
                                       { "ydfLoad", "plainReadOfYdfBytes" },
                                       { "plyOrderedSave", "plainWriteOfOrderedPlyBytes" },
                                       { "plyUnorderedSave", "plainWriteOfUnorderedPlyBytes" },
                                       { "pcdSave", "plainWriteOfPcdBytes" },
                                       { "plyOrderedSave", "pclPlyBinarySave" },
                                       { "pcdSave", "pclPcdBinarySave" } });
}
