/*
 * Computes the z range of the points whose z is non-negative, and a median-based centre, for one
 * point cloud, and caches each in mutable optionals on first request. zRange returns the cache or
 * scans through recomputeZRange, which always rescans and replaces the cache. hasValidPoints is
 * derived from zRange. center makes one axisMedians pass and asks for x and y medians only when
 * not centred on the optical axis; any axis without a median gets a fixed default.
 */
#include "rendergl/PointCloudStatistics.h"

#include "rendergl/FloatLanes.h"
#include "rendergl/PointCloud.h"
#include "rendergl/PointCloudMedian.h"

#include <algorithm>
#include <limits>

namespace Yarvo::RenderGL
{
    namespace
    {
        // Bounds of the points that count toward the medians: z in [0, medianLimit], and x and y
        // in [-medianLimit, medianLimit].
        constexpr float medianLimit = 5000.F;
        // Seeds for the minimum and maximum, so a cloud with no counted point yields (floatMax,
        // -floatMax), which hasValidPoints tests for.
        constexpr float floatMax = std::numeric_limits<float>::max();

        ZRange zRangeOf(const Array2D<PointXYZW> &points)
        {
            // Four points at a time without branches: the pass runs at memory speed.
            const PointXYZW *data = points.data();
            const std::size_t size = points.size();
            Lanes::Floats low = Lanes::splat(floatMax);
            Lanes::Floats high = Lanes::splat(-floatMax);
            const Lanes::Floats zero{};
            std::size_t i = 0;
            // Handles whole groups of four; with size 10, lanes cover indices 0 to 7 and the
            // scalar loop below takes 8 and 9.
            for(; i + 4 <= size; i += 4)
            {
                const Lanes::Floats z = Lanes::gather<&PointXYZW::z>(data + i);
                // The comparison is false for negative z and for NaN, so select keeps the old
                // bound for those lanes.
                const Lanes::Masks counts = z >= zero; // NaN never counts
                low = Lanes::select(counts & (z < low), z, low);
                high = Lanes::select(counts & (z > high), z, high);
            }
            // Reduces the four lanes; a lane that saw no counted point still holds its seed, which
            // loses to any real value.
            ZRange range{ std::min({ low[0], low[1], low[2], low[3] }), std::max({ high[0], high[1], high[2], high[3] }) };
            for(; i < size; ++i)
            {
                const float z = data[i].z;
                if(z >= 0.F)
                {
                    range.min = std::min(range.min, z);
                    range.max = std::max(range.max, z);
                }
            }
            return range;
        }
    } // namespace

    PointCloudStatistics::PointCloudStatistics(const PointCloud &pointCloud, bool centerOnOpticalAxis)
        : m_pointCloud{ &pointCloud }
        , m_centerOnOpticalAxis{ centerOnOpticalAxis }
    {}

    ZRange PointCloudStatistics::zRange() const
    {
        return m_zRange ? *m_zRange : recomputeZRange();
    }

    ZRange PointCloudStatistics::recomputeZRange() const
    {
        m_zRange = zRangeOf(m_pointCloud->pointsArray());
        return *m_zRange;
    }

    bool PointCloudStatistics::hasValidPoints() const
    {
        // The minimum stays at floatMax when no point passed the z >= 0 test.
        return zRange().min < floatMax;
    }

    Eigen::Vector3f PointCloudStatistics::center() const
    {
        if(!m_center)
        {
            // Unless on the optical axis, x and y too, in the same pass over the points.
            std::optional<AxisLimits> lateral;
            if(!m_centerOnOpticalAxis)
            {
                lateral = AxisLimits{ -medianLimit, medianLimit };
            }
            const AxisMedians medians = axisMedians(m_pointCloud->pointsArray(), { 0.F, medianLimit }, lateral);
            // With centerOnOpticalAxis, lateral stays empty, so x and y come back without a value
            // and become 0.
            m_center = Eigen::Vector3f{ medians.x.value_or(0.F), medians.y.value_or(0.F), medians.z.value_or(1000.F) };
        }
        return *m_center;
    }
} // namespace Yarvo::RenderGL
