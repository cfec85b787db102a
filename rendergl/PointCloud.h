#pragma once

#include <Yarvo/Array2D.h>
#include <Yarvo/Color.h>
#include <Yarvo/Point.h>
#include <Yarvo/PointCloud.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

namespace Yarvo::RenderGL
{
    /// The program's copy of an SDK point cloud: the points are copied at construction, normals,
    /// colours and SNR values on first use. Shared through std::shared_ptr by a 3D frame, its
    /// textures and the renderers; any thread may read it.
    class PointCloud
    {
    public:
        explicit PointCloud(Yarvo::PointCloud pointCloud);

        PointCloud(const PointCloud &) = delete;
        PointCloud &operator=(const PointCloud &) = delete;

        std::size_t width() const;
        std::size_t height() const;
        std::size_t size() const;

        /// x, y, z, w per pixel, row-major; NaN where there is no point.
        const float *points() const;
        const Array2D<PointXYZW> &pointsArray() const;

        // Each fills its cache on first use. A filled cache never changes, so the data stays valid
        // as long as this object lives.
        /// x, y, z per pixel.
        const float *normals() const;
        const Array2D<ColorRGBA> &colorsRGBA() const;
        const Array2D<ColorSRGB> &colorsSRGB() const;
        /// The two colour images as bytes r, g, b, a per pixel.
        const std::uint8_t *colorsRGBAData() const;
        const std::uint8_t *colorsSRGBData() const;
        /// One value per pixel.
        const float *snrs() const;

        /// Throws std::out_of_range unless row < height and col < width; the row is checked first.
        void checkPixel(std::size_t row, std::size_t col) const;

        ColorRGBA colorRGBAAt(std::size_t row, std::size_t col) const;
        PointXYZ pointAt(std::size_t row, std::size_t col) const;
        NormalXYZ normalAt(std::size_t row, std::size_t col) const;
        float snrAt(std::size_t row, std::size_t col) const;

    private:
        template<typename T, typename Copy>
        const Array2D<T> &cached(std::optional<Array2D<T>> &cache, Copy copy) const;

        const Array2D<NormalXYZ> &normalsArray() const;
        const Array2D<SNR> &snrsArray() const;

        Yarvo::PointCloud m_pointCloud;
        std::size_t m_width;
        std::size_t m_height;
        Array2D<PointXYZW> m_points;
        mutable std::optional<Array2D<ColorRGBA>> m_colorsRGBA;
        mutable std::optional<Array2D<ColorSRGB>> m_colorsSRGB;
        mutable std::optional<Array2D<NormalXYZ>> m_normals;
        mutable std::optional<Array2D<SNR>> m_snrs;
        // Guards the filling of the four caches: they are reached from the GUI and the render thread.
        mutable std::mutex m_cacheMutex;
    };
} // namespace Yarvo::RenderGL
