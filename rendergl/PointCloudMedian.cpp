#include "rendergl/PointCloudMedian.h"

#include "rendergl/FloatLanes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// Selecting the median of millions of values directly costs a partial sort of a copy of them all.
// Here a small sample spread over the cloud places a narrow band of values around each axis'
// median. One pass over the points, for all axes at once, counts the values inside the limits and
// those below the band, and keeps the few values inside the band; the median is selected among
// those. Should the sample have misled (rank n / 2 lies outside the band), that axis is done
// directly, so the result is always the exact element of rank n / 2.
namespace Yarvo::RenderGL
{
    namespace
    {
        constexpr std::size_t xAxis = 0;
        constexpr std::size_t yAxis = 1;
        constexpr std::size_t zAxis = 2;
        constexpr std::size_t axisCount = 3;
        constexpr float PointXYZW::*coordinates[axisCount] = { &PointXYZW::x, &PointXYZW::y, &PointXYZW::z };
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();

        // 16384 sampled values, in runs of four neighbouring points (64 bytes, one cache line).
        constexpr std::size_t sampleRuns = 4096;
        constexpr std::size_t runLength = 4;
        constexpr std::size_t sampleSize = sampleRuns * runLength;
        // The sampled runs lie kilobytes apart, beyond what the hardware fetches ahead by itself.
        constexpr std::size_t fetchAheadRuns = 8;
        // Below this many points a sample saves little: the band is the whole of the limits.
        constexpr std::size_t smallCloud = 8 * sampleSize;

        bool inside(float value, AxisLimits limits)
        {
            return value >= limits.low && value <= limits.high; // NaN fails both
        }

        /// The element of the given rank among values that all lie in [range.low, range.high].
        /// A partial sort of many values mispredicts a branch at nearly every comparison, so the
        /// values are first counted into equal bins of the range (bins keep the order of the
        /// values), and only those of the bin that holds the rank are partially sorted. Overwrites
        /// the values.
        float selectRank(std::vector<float> &values, std::size_t rank, AxisLimits range)
        {
            using Ints = std::int32_t __attribute__((vector_size(16)));
            constexpr int binCount = 1024;
            float scale = float(binCount) / (range.high - range.low);
            if(!(scale > 0.F) || !std::isfinite(scale))
            {
                scale = 0.F; // one bin holds everything
            }
            // Four values at a time. Infinite limits give 0 times infinity, NaN, which converts to
            // the lowest int: bin 0 (as is everything when there is one bin).
            const auto binsOf = [low = Lanes::splat(range.low), scale = Lanes::splat(scale)](const float *four) {
                Lanes::Floats values;
                std::memcpy(&values, four, sizeof values);
                const Ints bins = __builtin_convertvector((values - low) * scale, Ints);
                const Ints firstBin{};
                const Ints lastBin = firstBin + (binCount - 1);
                return bins < firstBin ? firstBin : bins > lastBin ? lastBin : bins;
            };
            const auto binOf = [&binsOf](float value) {
                const float four[4] = { value, value, value, value };
                return binsOf(four)[0];
            };
            const std::size_t fullFours = values.size() / 4 * 4;

            std::array<std::size_t, binCount> counts{};
            for(std::size_t i = 0; i < fullFours; i += 4)
            {
                const Ints bins = binsOf(&values[i]);
                for(int lane = 0; lane < 4; ++lane)
                {
                    ++counts[std::size_t(bins[lane])];
                }
            }
            for(std::size_t i = fullFours; i < values.size(); ++i)
            {
                ++counts[std::size_t(binOf(values[i]))];
            }
            int bin = 0;
            for(; rank >= counts[std::size_t(bin)]; ++bin)
            {
                rank -= counts[std::size_t(bin)];
            }

            // The bin's values to the front, without a branch per value.
            float *binEnd = values.data();
            const auto moveIf = [&binEnd](bool inBin, float value) {
                *binEnd = value;
                binEnd += inBin ? 1 : 0;
            };
            for(std::size_t i = 0; i < fullFours; i += 4)
            {
                const Ints inBin = binsOf(&values[i]) == bin;
                for(std::size_t lane = 0; lane < 4; ++lane)
                {
                    moveIf(inBin[lane] != 0, values[i + lane]);
                }
            }
            for(std::size_t i = fullFours; i < values.size(); ++i)
            {
                moveIf(binOf(values[i]) == bin, values[i]);
            }
            std::nth_element(values.data(), values.data() + rank, binEnd);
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
            return selectRank(values, values.size() / 2, limits);
        }

        /// One axis: its limits, the band of values around its median and what the pass learns.
        struct Band
        {
            std::size_t axis = 0;
            AxisLimits limits{};
            AxisLimits band{};
            std::uint64_t insideLimits = 0;
            std::uint64_t belowBand = 0;
            /// The values inside the band, in no order.
            std::vector<float> *values = nullptr;

            void keep(const PointXYZW &point)
            {
                const float value = point.*coordinates[axis];
                if(inside(value, band))
                {
                    values->push_back(value);
                }
            }
        };

        /// Storage for the values in each axis' band, kept from one call to the next on the same
        /// thread: fresh memory would cost a page fault per page on every call. Storage that grew
        /// far beyond a usual band (values with many ties) is given back on the next call.
        std::vector<float> &bandStorage(std::size_t axis)
        {
            constexpr std::size_t keptCapacity = std::size_t{ 1 } << 20;
            thread_local std::array<std::vector<float>, axisCount> storage;
            std::vector<float> &values = storage[axis];
            if(values.capacity() > keptCapacity)
            {
                values = std::vector<float>{};
            }
            values.clear();
            return values;
        }

        /// A band over the whole of the limits.
        Band bandOver(std::size_t axis, AxisLimits limits)
        {
            return { axis, limits, limits, 0, 0, &bandStorage(axis) };
        }

        /// Narrows the band to about four standard deviations of the sample median's rank on each
        /// side of it. At the sample's ends the band keeps reaching the limits, so nothing lies
        /// beyond it there.
        void narrowBySample(const Array2D<PointXYZW> &points, Band &band)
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
                    const float value = data[i].*coordinates[band.axis];
                    if(inside(value, band.limits))
                    {
                        sample.push_back(value);
                    }
                }
            }

            const std::size_t middle = sample.size() / 2;
            const auto halfWidth = static_cast<std::size_t>(std::ceil(2. * std::sqrt(double(sample.size()))));
            auto upperPart = sample.begin();
            if(middle > halfWidth)
            {
                const auto lowRank = sample.begin() + std::ptrdiff_t(middle - halfWidth);
                std::nth_element(sample.begin(), lowRank, sample.end());
                band.band.low = *lowRank;
                upperPart = lowRank + 1;
            }
            if(middle + halfWidth + 1 < sample.size())
            {
                const auto highRank = sample.begin() + std::ptrdiff_t(middle + halfWidth);
                std::nth_element(upperPart, highRank, sample.end());
                band.band.high = *highRank;
            }
            // Room for twice the share of the points the sample puts in the band; more grows it.
            band.values->reserve(2 * points.size() / sampleSize * (2 * halfWidth + 1));
        }

        /// Counts, lane by lane, the values inside the limits and those below the band of the
        /// lane's axis. The counts stay in registers, negated: a comparison that holds adds -1 (a
        /// lane's 32-bit count holds any cloud of fewer than 2 billion points).
        class LaneCounter
        {
        public:
            explicit LaneCounter(std::array<Band *, 4> lanes)
                : m_lanes{ lanes }
                , m_low{ lanes[0]->limits.low, lanes[1]->limits.low, lanes[2]->limits.low, lanes[3]->limits.low }
                , m_high{ lanes[0]->limits.high, lanes[1]->limits.high, lanes[2]->limits.high, lanes[3]->limits.high }
                , m_bandLow{ lanes[0]->band.low, lanes[1]->band.low, lanes[2]->band.low, lanes[3]->band.low }
                , m_bandHigh{ lanes[0]->band.high, lanes[1]->band.high, lanes[2]->band.high, lanes[3]->band.high }
            {}

            /// Gives the lanes whose value is in the band.
            Lanes::Masks count(Lanes::Floats values)
            {
                // A band lies inside its limits: a value from its low end on is from the limits' low on.
                const Lanes::Masks fromBandLow = values >= m_bandLow;
                m_fromLow += values >= m_low;
                m_fromBandLow += fromBandLow;
                m_aboveHigh += values > m_high;
                return fromBandLow & (values <= m_bandHigh);
            }

            /// Adds the counts to the bands' totals.
            void settle() const
            {
                // Copies: a member indexed by a variable would keep the counts out of registers.
                const std::array<Band *, 4> lanes = m_lanes;
                const Lanes::Masks fromLow = m_fromLow;
                const Lanes::Masks fromBandLow = m_fromBandLow;
                const Lanes::Masks aboveHigh = m_aboveHigh;
                for(std::size_t lane = 0; lane < 4; ++lane)
                {
                    const auto total = [lane](Lanes::Masks counts) {
                        return static_cast<std::uint64_t>(-std::int64_t{ counts[lane] });
                    };
                    lanes[lane]->insideLimits += total(fromLow) - total(aboveHigh);
                    lanes[lane]->belowBand += total(fromLow) - total(fromBandLow);
                }
            }

        private:
            std::array<Band *, 4> m_lanes;
            Lanes::Floats m_low;
            Lanes::Floats m_high;
            Lanes::Floats m_bandLow;
            Lanes::Floats m_bandHigh;
            Lanes::Masks m_fromLow{};
            Lanes::Masks m_fromBandLow{};
            Lanes::Masks m_aboveHigh{};
        };

        /// The x and y of two consecutive points. They lie side by side in memory, 8 bytes that
        /// load as one double; x and y in alternate lanes are then counted in one go.
        Lanes::Floats xyOf(const PointXYZW *two)
        {
            using Doubles = double __attribute__((vector_size(16)));
            double first;
            double second;
            std::memcpy(&first, &two[0].x, sizeof first);
            std::memcpy(&second, &two[1].x, sizeof second);
            return Lanes::Floats(Doubles{ first, second });
        }

        /// The one pass over the points, four at a time; the lateral axes only when asked for.
        template<bool Lateral>
        void scan(const Array2D<PointXYZW> &points, std::array<Band, axisCount> &bands)
        {
            LaneCounter zCounter{ { &bands[zAxis], &bands[zAxis], &bands[zAxis], &bands[zAxis] } };
            // Without the lateral axes its counts stay 0.
            LaneCounter xyCounter{ { &bands[xAxis], &bands[yAxis], &bands[xAxis], &bands[yAxis] } };
            const auto take = [&](const PointXYZW *four) {
                Lanes::Masks inBand = zCounter.count(Lanes::gather<&PointXYZW::z>(four));
                if constexpr(Lateral)
                {
                    inBand |= xyCounter.count(xyOf(four)) | xyCounter.count(xyOf(four + 2));
                }
                if(Lanes::any(inBand)) // rarely: the bands are narrow
                {
                    for(std::size_t i = 0; i < 4; ++i)
                    {
                        if constexpr(Lateral)
                        {
                            bands[xAxis].keep(four[i]);
                            bands[yAxis].keep(four[i]);
                        }
                        bands[zAxis].keep(four[i]);
                    }
                }
            };
            const PointXYZW *data = points.data();
            const std::size_t fullGroups = points.size() / 4;
            for(std::size_t group = 0; group < fullGroups; ++group)
            {
                take(data + 4 * group);
            }
            // The last points, filled up with pixels without a point, which are never inside.
            PointXYZW last[4] = { { nan, nan, nan, 0.F }, { nan, nan, nan, 0.F }, { nan, nan, nan, 0.F },
                                  { nan, nan, nan, 0.F } };
            std::copy(data + 4 * fullGroups, data + points.size(), last);
            take(last);
            zCounter.settle();
            xyCounter.settle();
        }

        std::optional<float> medianOf(const Array2D<PointXYZW> &points, const Band &band)
        {
            if(band.insideLimits == 0)
            {
                return std::nullopt;
            }
            const std::uint64_t rank = band.insideLimits / 2;
            if(rank < band.belowBand || rank - band.belowBand >= band.values->size())
            {
                return directMedian(points, band.axis, band.limits);
            }
            return selectRank(*band.values, static_cast<std::size_t>(rank - band.belowBand), band.band);
        }
    } // namespace

    AxisMedians axisMedians(const Array2D<PointXYZW> &points,
                            AxisLimits zLimits,
                            const std::optional<AxisLimits> &lateralLimits)
    {
        // Lateral axes not asked for have NaN limits, which no value is inside.
        const AxisLimits lateral = lateralLimits.value_or(AxisLimits{ nan, nan });
        std::array<Band, axisCount> bands{ bandOver(xAxis, lateral), bandOver(yAxis, lateral),
                                           bandOver(zAxis, zLimits) };
        if(points.size() >= smallCloud)
        {
            for(Band &band : bands)
            {
                if(band.axis == zAxis || lateralLimits)
                {
                    narrowBySample(points, band);
                }
            }
        }
        if(lateralLimits)
        {
            scan<true>(points, bands);
        }
        else
        {
            scan<false>(points, bands);
        }
        return { medianOf(points, bands[xAxis]), medianOf(points, bands[yAxis]), medianOf(points, bands[zAxis]) };
    }
} // namespace Yarvo::RenderGL
