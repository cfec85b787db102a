#pragma once

#include <Eigen/Core>

#include <optional>

namespace Yarvo::RenderGL
{
    class PointCloud;

    /// Smallest and largest z of the points with z >= 0; (FLT_MAX, -FLT_MAX) when there is none.
    struct ZRange
    {
        float min;
        float max;
    };

    /// The z range, validity and median centre of a point cloud, each computed on first use and
    /// kept. Not locked: used from the GUI thread, and from the render thread only while the GUI
    /// thread is blocked.
    class PointCloudStatistics
    {
    public:
        /// The cloud must outlive the statistics. With centerOnOpticalAxis the centre's x and y are 0.
        PointCloudStatistics(const PointCloud &pointCloud, bool centerOnOpticalAxis);

        ZRange zRange() const;
        /// Scans the cloud again, whatever is cached, and keeps the result.
        ZRange recomputeZRange() const;
        bool hasValidPoints() const;
        /// Median of the z in [0, 5000] (1000 when there is none), and unless on the optical axis,
        /// the medians of the x and the y in [-5000, 5000] (0 when there is none).
        Eigen::Vector3f center() const;

    private:
        const PointCloud *m_pointCloud;
        bool m_centerOnOpticalAxis;
        mutable std::optional<ZRange> m_zRange;
        mutable std::optional<Eigen::Vector3f> m_center;
    };
} // namespace Yarvo::RenderGL
