#pragma once

#include "Yarvo/Array2D.h"
#include "Yarvo/Color.h"
#include "Yarvo/Point.h"

#include <memory>

namespace Yarvo
{
    /// Signal-to-noise ratio of one pixel.
    using SNR = float;

    /// A captured point cloud: a handle whose copies share one immutable set of width x height
    /// arrays, safe to read from any thread. Pixels without a point hold NaN coordinates.
    class PointCloud
    {
    public:
        struct Data
        {
            Array2D<PointXYZW> points;
            Array2D<NormalXYZ> normals;
            Array2D<SNR> snrs;
            Array2D<ColorRGBA> imageRGBA;
            Array2D<ColorSRGB> imageSRGB;
        };

        PointCloud() = default;

        /// Every array must have the points' size.
        explicit PointCloud(Data data)
            : m_data{ std::make_shared<const Data>(std::move(data)) }
        {
            const auto &d = *m_data;
            const auto sameSize = [&d](const auto &array) {
                return array.width() == d.points.width() && array.height() == d.points.height();
            };
            if(!sameSize(d.normals) || !sameSize(d.snrs) || !sameSize(d.imageRGBA) || !sameSize(d.imageSRGB))
            {
                throw std::invalid_argument{ "PointCloud: arrays of different sizes" };
            }
        }

        std::size_t width() const
        {
            return m_data ? m_data->points.width() : 0;
        }

        std::size_t height() const
        {
            return m_data ? m_data->points.height() : 0;
        }

        bool isEmpty() const
        {
            return width() * height() == 0;
        }

        Array2D<PointXYZW> copyPointsXYZW() const
        {
            return m_data ? m_data->points : Array2D<PointXYZW>{};
        }

        Array2D<NormalXYZ> copyNormalsXYZ() const
        {
            return m_data ? m_data->normals : Array2D<NormalXYZ>{};
        }

        Array2D<SNR> copySNRs() const
        {
            return m_data ? m_data->snrs : Array2D<SNR>{};
        }

        Array2D<ColorRGBA> copyImageRGBA() const
        {
            return m_data ? m_data->imageRGBA : Array2D<ColorRGBA>{};
        }

        Array2D<ColorSRGB> copyImageSRGB() const
        {
            return m_data ? m_data->imageSRGB : Array2D<ColorSRGB>{};
        }

    private:
        std::shared_ptr<const Data> m_data;
    };
} // namespace Yarvo
