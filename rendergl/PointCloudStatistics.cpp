#include "rendergl/PointCloudStatistics.h"

#include "rendergl/PointCloud.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace Yarvo::RenderGL
{
    namespace
    {
        constexpr float medianLimit = 5000.F;

        /// The element of rank n / 2, as a partial sort puts it: the upper middle for even n.
        float median(std::vector<float> values, float whenEmpty)
        {
            if(values.empty())
            {
                return whenEmpty;
            }
            const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
            std::nth_element(values.begin(), middle, values.end());
            return *middle;
        }

        template<typename Member>
        std::vector<float> collect(const Array2D<PointXYZW> &points, Member member, float low, float high)
        {
            std::vector<float> values;
            values.reserve(points.size());
            for(const auto &point : points)
            {
                const float value = point.*member;
                if(value >= low && value <= high) // NaN fails both
                {
                    values.push_back(value);
                }
            }
            return values;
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
        ZRange range{ std::numeric_limits<float>::max(), -std::numeric_limits<float>::max() };
        for(const auto &point : m_pointCloud->pointsArray())
        {
            if(point.z >= 0.F)
            {
                range.min = std::min(range.min, point.z);
                range.max = std::max(range.max, point.z);
            }
        }
        m_zRange = range;
        return range;
    }

    bool PointCloudStatistics::hasValidPoints() const
    {
        return zRange().min < std::numeric_limits<float>::max();
    }

    Eigen::Vector3f PointCloudStatistics::center() const
    {
        if(!m_center)
        {
            const auto &points = m_pointCloud->pointsArray();
            const float z = median(collect(points, &PointXYZW::z, 0.F, medianLimit), 1000.F);
            float x = 0.F;
            float y = 0.F;
            if(!m_centerOnOpticalAxis)
            {
                x = median(collect(points, &PointXYZW::x, -medianLimit, medianLimit), 0.F);
                y = median(collect(points, &PointXYZW::y, -medianLimit, medianLimit), 0.F);
            }
            m_center = Eigen::Vector3f{ x, y, z };
        }
        return *m_center;
    }
} // namespace Yarvo::RenderGL
