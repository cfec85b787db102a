#include "rendergl/PointCloudMedian.h"

#include "rendergl/FloatLanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

// Selecting the median of millions of values directly costs a partial sort of a copy of them. Here
// a small sample spread over the cloud places a narrow band of values around each axis' median.
// A first pass over the points counts the values inside the limits and those below the band, and
// counts the values inside the band in fine bins; a second pass picks out the few values of the
// one bin that holds rank n / 2, visiting only the blocks of points where the first pass met that
// bin, and the median is selected among them. No pass keeps more than a bin's values, so no large
// buffer is filled (fresh memory costs a page fault per page). Should the sample have misled
// (rank n / 2 lies outside the band), that axis is done directly, so the result is always the
// exact element of rank n / 2.
namespace Yarvo::RenderGL
{
    namespace
    {
        constexpr std::size_t axisCount = 3;
        constexpr float PointXYZW::*coordinates[axisCount] = { &PointXYZW::x, &PointXYZW::y, &PointXYZW::z };
        constexpr float infinity = std::numeric_limits<float>::infinity();

        // 16384 sampled values, in runs of four neighbouring points (64 bytes, one cache line).
        constexpr std::size_t sampleRuns = 4096;
        constexpr std::size_t runLength = 4;
        constexpr std::size_t sampleSize = sampleRuns * runLength;
        // The sampled runs lie kilobytes apart, beyond what the hardware fetches ahead by itself.
        constexpr std::size_t fetchAheadRuns = 8;
        // Below this many points the direct way is as quick.
        constexpr std::size_t smallCloud = 8 * sampleSize;
        // Fine bins inside the band, and coarse ranges of them that the first pass notes per block.
        constexpr std::size_t binCount = 1024;
        constexpr std::size_t binsPerRange = 4;
        static_assert(binCount / binsPerRange <= 256, "a block notes its ranges in bytes");
        // The passes go through the points in groups of four (one per lane; a lane's 32-bit count
        // holds any cloud of fewer than 8 billion points) and blocks of 128 groups (8 KiB of
        // points). The second pass visits only the blocks where the first met the median's bin.
        constexpr std::size_t groupSize = 4;
        constexpr std::size_t groupsPerBlock = 128;

        std::size_t groupCount(std::size_t pointCount)
        {
            return (pointCount + groupSize - 1) / groupSize;
        }

        std::size_t blockCount(std::size_t pointCount)
        {
            return (groupCount(pointCount) + groupsPerBlock - 1) / groupsPerBlock;
        }

        bool inside(float value, AxisLimits limits)
        {
            return value >= limits.low && value <= limits.high; // NaN fails both
        }

        float selectRank(std::vector<float> &values, std::size_t rank)
        {
            std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(rank), values.end());
            return values[rank];
        }

        std::optional<float> directMedian(const Array2D<PointXYZW> &points, std::size_t axis, AxisLimits limits)
        {
            std::vector<float> values;
            values.reserve(points.size());
            for(const PointXYZW &point : points)
            {
                const float value = point.*coordinates[axis];
                if(inside(value, limits))
                {
                    values.push_back(value);
                }
            }
            if(values.empty())
            {
                return std::nullopt;
            }
            return selectRank(values, values.size() / 2);
        }

        /// Splits [low, high] into equal bins. Never decreasing in the value, so the bins keep the
        /// order of the values they hold.
        class Bins
        {
        public:
            Bins() = default;

            Bins(float low, float high)
                : m_low{ low }
                , m_scale{ float(binCount) / (high - low) }
            {
                if(!(high > low) || !std::isfinite(m_scale))
                {
                    m_scale = 0.F; // one bin holds everything
                }
            }

            /// For a value inside [low, high].
            std::size_t operator()(float value) const
            {
                return std::min(binCount - 1, static_cast<std::size_t>((value - m_low) * m_scale));
            }

        private:
            float m_low = 0.F;
            float m_scale = 0.F;
        };

        /// One axis: its limits, the band of values around its median and what the passes learn.
        struct Band
        {
            AxisLimits limits{};
            float low = 0.F;
            float high = 0.F;
            Bins bins;
            std::vector<std::uint32_t> binCounts;
            // Per block of points, the lowest and the highest range of bins of its values in the
            // band (lowest above highest: none).
            std::vector<std::uint8_t> lowestRange;
            std::vector<std::uint8_t> highestRange;
            std::uint64_t insideLimits = 0;
            std::uint64_t belowBand = 0;
            // Set when the median lies in the band: the bin that holds it and its rank there.
            bool collect = false;
            std::size_t medianBin = 0;
            std::size_t rankInBin = 0;
            std::vector<float> binValues;
            std::size_t collected = 0;
        };

        /// About four standard deviations of the sample median's rank on each side of it.
        Band bandFromSample(const Array2D<PointXYZW> &points, std::size_t axis, AxisLimits limits)
        {
            const PointXYZW *data = points.data();
            const std::size_t spacing = points.size() / sampleRuns;
            std::vector<float> sample;
            sample.reserve(sampleSize);
            for(std::size_t run = 0; run < sampleRuns; ++run)
            {
                const std::size_t first = run * spacing;
                if(run + fetchAheadRuns < sampleRuns)
                {
                    __builtin_prefetch(data + first + fetchAheadRuns * spacing);
                }
                for(std::size_t i = first; i < first + runLength; ++i)
                {
                    const float value = data[i].*coordinates[axis];
                    if(inside(value, limits))
                    {
                        sample.push_back(value);
                    }
                }
            }

            Band band;
            band.limits = limits;
            // At the sample's ends the band reaches the limits, so nothing lies beyond it there.
            band.low = limits.low;
            band.high = limits.high;
            const std::size_t middle = sample.size() / 2;
            const auto halfWidth = static_cast<std::size_t>(std::ceil(2. * std::sqrt(double(sample.size()))));
            auto upperPart = sample.begin();
            if(middle > halfWidth)
            {
                const auto lowRank = sample.begin() + std::ptrdiff_t(middle - halfWidth);
                std::nth_element(sample.begin(), lowRank, sample.end());
                band.low = *lowRank;
                upperPart = lowRank + 1;
            }
            if(middle + halfWidth + 1 < sample.size())
            {
                const auto highRank = sample.begin() + std::ptrdiff_t(middle + halfWidth);
                std::nth_element(upperPart, highRank, sample.end());
                band.high = *highRank;
            }
            band.bins = Bins{ band.low, band.high };
            band.binCounts.assign(binCount, 0);
            band.lowestRange.assign(blockCount(points.size()), std::uint8_t{ binCount / binsPerRange - 1 });
            band.highestRange.assign(blockCount(points.size()), 0);
            return band;
        }

        /// First pass, one axis. The counts stay in registers, per lane and negated: a comparison
        /// that holds adds -1.
        template<std::size_t Axis>
        class BandCounter
        {
        public:
            explicit BandCounter(Band &band)
                : m_band{ &band }
                , m_low{ Lanes::splat(band.limits.low) }
                , m_high{ Lanes::splat(band.limits.high) }
                , m_bandLow{ Lanes::splat(band.low) }
                , m_bandHigh{ Lanes::splat(band.high) }
                , m_bins{ band.bins }
                , m_binCounts{ band.binCounts.data() }
            {}

            /// Every block.
            bool enter(std::size_t)
            {
                return true;
            }

            /// Four consecutive points, the group of that number.
            void take(const PointXYZW *points, std::size_t group)
            {
                const Lanes::Floats values = Lanes::gather<coordinates[Axis]>(points);
                // The band lies inside the limits: a value from its low end on is from the limits' low on.
                const Lanes::Masks fromBandLow = values >= m_bandLow;
                m_fromLow += values >= m_low;
                m_fromBandLow += fromBandLow;
                m_aboveHigh += values > m_high;
                const Lanes::Masks inBand = fromBandLow & (values <= m_bandHigh);
                if(Lanes::any(inBand)) // rarely: the band is narrow
                {
                    const std::size_t block = group / groupsPerBlock;
                    for(int lane = 0; lane < 4; ++lane)
                    {
                        if(inBand[lane] != 0)
                        {
                            const std::size_t bin = m_bins(values[lane]);
                            ++m_binCounts[bin];
                            const auto range = static_cast<std::uint8_t>(bin / binsPerRange);
                            m_band->lowestRange[block] = std::min(m_band->lowestRange[block], range);
                            m_band->highestRange[block] = std::max(m_band->highestRange[block], range);
                        }
                    }
                }
            }

            /// Adds up the lane counts into the band's totals.
            void settle()
            {
                const auto total = [](Lanes::Masks &counts) {
                    std::uint64_t sum = 0;
                    for(int lane = 0; lane < 4; ++lane)
                    {
                        sum += static_cast<std::uint64_t>(-std::int64_t{ counts[lane] });
                    }
                    counts = Lanes::Masks{};
                    return sum;
                };
                const std::uint64_t fromLow = total(m_fromLow);
                const std::uint64_t fromBandLow = total(m_fromBandLow);
                const std::uint64_t aboveHigh = total(m_aboveHigh);
                m_band->insideLimits += fromLow - aboveHigh;
                m_band->belowBand += fromLow - fromBandLow;
            }

        private:
            Band *m_band;
            Lanes::Floats m_low;
            Lanes::Floats m_high;
            Lanes::Floats m_bandLow;
            Lanes::Floats m_bandHigh;
            Lanes::Masks m_fromLow{};
            Lanes::Masks m_fromBandLow{};
            Lanes::Masks m_aboveHigh{};
            Bins m_bins;
            std::uint32_t *m_binCounts;
        };

        /// Second pass, one axis: the values of the median's bin.
        template<std::size_t Axis>
        class BinCollector
        {
        public:
            explicit BinCollector(Band &band)
                : m_band{ &band }
                // An axis without a bin to collect gets an empty band, which no value is in.
                , m_bandLow{ Lanes::splat(band.collect ? band.low : infinity) }
                , m_bandHigh{ Lanes::splat(band.collect ? band.high : -infinity) }
                , m_bins{ band.bins }
                , m_medianBin{ band.medianBin }
                , m_next{ band.binValues.data() }
                , m_end{ band.binValues.data() + band.binValues.size() }
            {}

            /// Only the blocks where the first pass met this axis' median bin (or a bin beside it).
            bool enter(std::size_t block)
            {
                const std::size_t range = m_medianBin / binsPerRange;
                m_inBlock = m_band->collect && m_band->lowestRange[block] <= range && range <= m_band->highestRange[block];
                return m_inBlock;
            }

            void take(const PointXYZW *points, std::size_t)
            {
                if(!m_inBlock)
                {
                    return;
                }
                const Lanes::Floats values = Lanes::gather<coordinates[Axis]>(points);
                const Lanes::Masks inBand = (values >= m_bandLow) & (values <= m_bandHigh);
                if(Lanes::any(inBand))
                {
                    for(int lane = 0; lane < 4; ++lane)
                    {
                        if(inBand[lane] != 0 && m_bins(values[lane]) == m_medianBin && m_next != m_end)
                        {
                            *m_next++ = values[lane];
                        }
                    }
                }
            }

            void settle()
            {
                m_band->collected = static_cast<std::size_t>(m_next - m_band->binValues.data());
            }

        private:
            Band *m_band;
            Lanes::Floats m_bandLow;
            Lanes::Floats m_bandHigh;
            Bins m_bins;
            std::size_t m_medianBin;
            bool m_inBlock = false;
            float *m_next;
            float *m_end;
        };

        /// Runs one pass of `Step` over the points for the given axes, block by block, skipping
        /// the blocks that no step enters.
        template<template<std::size_t> class Step, std::size_t... Axes>
        void pass(const Array2D<PointXYZW> &points, std::array<Band, axisCount> &bands)
        {
            std::tuple<Step<Axes>...> steps{ Step<Axes>{ bands[Axes] }... };
            const auto take = [&steps](const PointXYZW *four, std::size_t group) {
                std::apply([four, group](auto &...step) { (step.take(four, group), ...); }, steps);
            };
            // Every step learns of every block.
            const auto enter = [&steps](std::size_t block) {
                return std::apply(
                    [block](auto &...step) {
                        bool entered = false;
                        ((entered = step.enter(block) || entered), ...);
                        return entered;
                    },
                    steps);
            };

            const PointXYZW *data = points.data();
            const std::size_t fullGroups = points.size() / groupSize;
            // The last points, filled up with pixels without a point, which are never inside.
            const float nan = std::numeric_limits<float>::quiet_NaN();
            PointXYZW last[groupSize] = { { nan, nan, nan, 0.F }, { nan, nan, nan, 0.F }, { nan, nan, nan, 0.F },
                                          { nan, nan, nan, 0.F } };
            std::copy(data + groupSize * fullGroups, data + points.size(), last);
            const std::size_t blocks = blockCount(points.size());
            for(std::size_t block = 0; block < blocks; ++block)
            {
                if(!enter(block))
                {
                    continue;
                }
                const std::size_t end = std::min(fullGroups, (block + 1) * groupsPerBlock);
                for(std::size_t group = block * groupsPerBlock; group < end; ++group)
                {
                    take(data + groupSize * group, group);
                }
                if(fullGroups < groupCount(points.size()) && block + 1 == blocks)
                {
                    take(last, fullGroups);
                }
            }
            std::apply([](auto &...step) { (step.settle(), ...); }, steps);
        }

        /// After the first pass: whether the median lies in the band, and if so in which bin.
        void locateMedianBin(Band &band)
        {
            const std::uint64_t rank = band.insideLimits / 2;
            if(band.insideLimits == 0 || rank < band.belowBand)
            {
                return;
            }
            std::uint64_t before = band.belowBand;
            for(std::size_t bin = 0; bin < binCount; ++bin)
            {
                const std::uint64_t count = band.binCounts[bin];
                if(rank < before + count)
                {
                    band.collect = true;
                    band.medianBin = bin;
                    band.rankInBin = static_cast<std::size_t>(rank - before);
                    band.binValues.resize(static_cast<std::size_t>(count));
                    return;
                }
                before += count;
            }
        }

        std::optional<float> median(const Array2D<PointXYZW> &points, std::size_t axis, Band &band)
        {
            if(band.insideLimits == 0)
            {
                return std::nullopt;
            }
            if(band.collect && band.collected == band.binValues.size())
            {
                return selectRank(band.binValues, band.rankInBin);
            }
            return directMedian(points, axis, band.limits);
        }

        template<std::size_t... Axes>
        void twoPasses(const Array2D<PointXYZW> &points, std::array<Band, axisCount> &bands)
        {
            if constexpr(sizeof...(Axes) == 3)
            {
                // Three axes at once need more vector registers than there are, and spilling
                // costs more than reading the points twice: x and y, then z.
                pass<BandCounter, 0, 1>(points, bands);
                pass<BandCounter, 2>(points, bands);
            }
            else
            {
                pass<BandCounter, Axes...>(points, bands);
            }
            (locateMedianBin(bands[Axes]), ...);
            if((bands[Axes].collect || ...))
            {
                pass<BinCollector, Axes...>(points, bands);
            }

        }
    } // namespace

    AxisMedians axisMedians(const Array2D<PointXYZW> &points,
                            AxisLimits zLimits,
                            const std::optional<AxisLimits> &lateralLimits)
    {
        constexpr std::size_t x = 0;
        constexpr std::size_t y = 1;
        constexpr std::size_t z = 2;
        if(points.size() < smallCloud)
        {
            if(!lateralLimits)
            {
                return { std::nullopt, std::nullopt, directMedian(points, z, zLimits) };
            }
            return { directMedian(points, x, *lateralLimits), directMedian(points, y, *lateralLimits),
                     directMedian(points, z, zLimits) };
        }

        std::array<Band, axisCount> bands;
        bands[z] = bandFromSample(points, z, zLimits);
        if(!lateralLimits)
        {
            twoPasses<z>(points, bands);
            return { std::nullopt, std::nullopt, median(points, z, bands[z]) };
        }
        bands[x] = bandFromSample(points, x, *lateralLimits);
        bands[y] = bandFromSample(points, y, *lateralLimits);
        twoPasses<x, y, z>(points, bands);
        return { median(points, x, bands[x]), median(points, y, bands[y]), median(points, z, bands[z]) };
    }
} // namespace Yarvo::RenderGL
