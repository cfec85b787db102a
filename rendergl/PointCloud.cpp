/*
 * Wraps a Yarvo::PointCloud for the renderer. The XYZW points are copied at construction, while
 * normals, SNRs and both colour images are copied from the wrapped cloud on first request and
 * kept. The per-pixel accessors check the row and column first and then read from these arrays;
 * the raw pointers expose the same storage as packed floats or bytes.
 */
#include "rendergl/PointCloud.h"

#include <stdexcept>
#include <string>

namespace Yarvo::RenderGL
{
    // points() and normals() reinterpret the arrays as runs of floats, 4 and 3 per pixel, which
    // holds only without padding.
    static_assert(sizeof(PointXYZW) == 4 * sizeof(float) && sizeof(NormalXYZ) == 3 * sizeof(float),
                  "point data is handed to GL as packed floats");

    // The later initializers read the member m_pointCloud, because the parameter has been moved
    // from.
    PointCloud::PointCloud(Yarvo::PointCloud pointCloud)
        : m_pointCloud{ std::move(pointCloud) }
        , m_width{ m_pointCloud.width() }
        , m_height{ m_pointCloud.height() }
        , m_points{ m_pointCloud.copyPointsXYZW() }
    {}

    std::size_t PointCloud::width() const
    {
        return m_width;
    }

    std::size_t PointCloud::height() const
    {
        return m_height;
    }

    std::size_t PointCloud::size() const
    {
        // Counts pixels, not floats: a 640 by 480 cloud gives 307200.
        return m_width * m_height;
    }

    const float *PointCloud::points() const
    {
        return reinterpret_cast<const float *>(m_points.data());
    }

    const Array2D<PointXYZW> &PointCloud::pointsArray() const
    {
        return m_points;
    }

    template<typename T, typename Copy>
    const Array2D<T> &PointCloud::cached(std::optional<Array2D<T>> &cache, Copy copy) const
    {
        // The lock spans the copy, so two threads asking first still get a single copy. Later
        // calls find the cache filled and return the same stored object, so the returned reference
        // stays usable.
        const std::lock_guard lock{ m_cacheMutex };
        if(!cache)
        {
            cache = copy();
        }
        return *cache;
    }

    const Array2D<NormalXYZ> &PointCloud::normalsArray() const
    {
        return cached(m_normals, [this] { return m_pointCloud.copyNormalsXYZ(); });
    }

    const Array2D<SNR> &PointCloud::snrsArray() const
    {
        return cached(m_snrs, [this] { return m_pointCloud.copySNRs(); });
    }

    const float *PointCloud::normals() const
    {
        return reinterpret_cast<const float *>(normalsArray().data());
    }

    const Array2D<ColorRGBA> &PointCloud::colorsRGBA() const
    {
        return cached(m_colorsRGBA, [this] { return m_pointCloud.copyImageRGBA(); });
    }

    const Array2D<ColorSRGB> &PointCloud::colorsSRGB() const
    {
        return cached(m_colorsSRGB, [this] { return m_pointCloud.copyImageSRGB(); });
    }

    const std::uint8_t *PointCloud::colorsRGBAData() const
    {
        return reinterpret_cast<const std::uint8_t *>(colorsRGBA().data());
    }

    const std::uint8_t *PointCloud::colorsSRGBData() const
    {
        return reinterpret_cast<const std::uint8_t *>(colorsSRGB().data());
    }

    const float *PointCloud::snrs() const
    {
        return snrsArray().data();
    }

    void PointCloud::checkPixel(std::size_t row, std::size_t col) const
    {
        // The row is checked first: with 480 rows, row 480 throws "Row outside of valid range! 480
        // is >= 480" even if the column is bad too.
        if(row >= m_height)
        {
            throw std::out_of_range{ "Row outside of valid range! " + std::to_string(row) + " is >= "
                                     + std::to_string(m_height) };
        }
        if(col >= m_width)
        {
            throw std::out_of_range{ "Col outside of valid range! " + std::to_string(col) + " is >= "
                                     + std::to_string(m_width) };
        }
    }

    ColorRGBA PointCloud::colorRGBAAt(std::size_t row, std::size_t col) const
    {
        checkPixel(row, col);
        // The bounds are checked before the lazy copy, so a bad index throws without copying the
        // image.
        return colorsRGBA()(row, col);
    }

    PointXYZ PointCloud::pointAt(std::size_t row, std::size_t col) const
    {
        checkPixel(row, col);
        const auto &point = m_points(row, col);
        return { point.x, point.y, point.z };
    }

    NormalXYZ PointCloud::normalAt(std::size_t row, std::size_t col) const
    {
        checkPixel(row, col);
        return normalsArray()(row, col);
    }

    float PointCloud::snrAt(std::size_t row, std::size_t col) const
    {
        checkPixel(row, col);
        return snrsArray()(row, col);
    }
} // namespace Yarvo::RenderGL
