/*
 * Times building the histogram data of a five-megapixel RGBA image against two baselines on the
 * same image: a read that sums every pixel as one 32-bit word, and a memcpy of the whole image.
 * The image is made once per process and shared by all three benchmarks. Each benchmark reports
 * bytes processed as pixels times four, so the ratios main prints compare like with like.
 */
#include "bench/RatioReporter.h"
#include "qt/frames/HistogramData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{
    constexpr std::size_t width = 2560;
    constexpr std::size_t height = 2048;

    /// A smooth gradient with noise, like a camera image: neighbours often share values.
    const Yarvo::Array2D<Yarvo::ColorRGBA> &fiveMegapixelImage()
    {
        // The fixed seed gives the same image on every run. A channel is its base modulo 256 plus
        // noise from -3 to 3, clamped to 0–255. At column 25 the red base is 25 / 10 = 2, and
        // noise of -3 gives -1, clamped to 0.
        static const Yarvo::Array2D<Yarvo::ColorRGBA> image = [] {
            std::mt19937 random{ 7 };
            std::uniform_int_distribution<int> noise{ -3, 3 };
            const auto channel = [&](std::size_t base) {
                return static_cast<std::uint8_t>(std::clamp<int>(static_cast<int>(base % 256) + noise(random), 0, 255));
            };
            std::vector<Yarvo::ColorRGBA> pixels(width * height);
            for(std::size_t row = 0; row < height; ++row)
            {
                for(std::size_t col = 0; col < width; ++col)
                {
                    pixels[col + row * width] = { channel(col / 10), channel(row / 8), channel((col + row) / 20), 255 };
                }
            }
            return Yarvo::Array2D<Yarvo::ColorRGBA>{ width, height, std::move(pixels) };
        }();
        return image;
    }

    void readPassBaseline(benchmark::State &state)
    {
        const auto &image = fiveMegapixelImage();
        for(auto _ : state)
        {
            std::uint64_t sum = 0;
            const auto *words = reinterpret_cast<const std::uint32_t *>(image.data());
            for(std::size_t i = 0; i < image.size(); ++i)
            {
                sum += words[i];
            }
            benchmark::DoNotOptimize(sum);
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size() * 4));
    }

    void copyBaseline(benchmark::State &state)
    {
        const auto &image = fiveMegapixelImage();
        std::vector<Yarvo::ColorRGBA> target(image.size());
        for(auto _ : state)
        {
            std::memcpy(target.data(), image.data(), image.size() * sizeof(Yarvo::ColorRGBA));
            benchmark::DoNotOptimize(target.data());
            // ClobberMemory makes the copied bytes count as used, so the copy is not removed.
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size() * 4));
    }

    void histogramData(benchmark::State &state)
    {
        const auto &image = fiveMegapixelImage();
        for(auto _ : state)
        {
            // A new HistogramData each iteration, so the whole build from the image is timed.
            YarvoQt::HistogramData data{ image };
            benchmark::DoNotOptimize(data);
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size() * 4));
    }
} // namespace

BENCHMARK(readPassBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(copyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(histogramData)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return YarvoBench::runWithRatios(argc, argv,
                                     { { "histogramData", "readPassBaseline" }, { "histogramData", "copyBaseline" } });
}
