/*
 * Builds synthetic SDK point clouds for tests. Each per-pixel array left empty becomes width *
 * height copies of a default. The sRGB colours given are also copied byte for byte into the linear
 * RGBA array, so both colour arrays hold the same numbers. The render-cloud variant wraps the same
 * result in a shared_ptr.
 */
#include "tests/rendergl/TestPointClouds.h"

#include <limits>

namespace YarvoTest
{
    namespace
    {
        // A non-empty vector is passed on as given, whatever its length. Only an empty one is
        // replaced by the fill value.
        template<typename T>
        Yarvo::Array2D<T> filled(std::size_t width, std::size_t height, std::vector<T> values, T fill)
        {
            if(values.empty())
            {
                values.assign(width * height, fill);
            }
            return { width, height, std::move(values) };
        }
    } // namespace

    Yarvo::PointCloud makeSdkPointCloud(std::size_t w,
                                        std::size_t h,
                                        std::vector<Yarvo::PointXYZW> points,
                                        std::vector<Yarvo::NormalXYZ> normals,
                                        std::vector<float> snrs,
                                        std::vector<Yarvo::ColorSRGB> colors)
    {
        const auto nan = std::numeric_limits<float>::quiet_NaN();
        std::vector<Yarvo::ColorRGBA> linear;
        // With no colours given, linear stays empty, and both colour arrays fall back to opaque
        // black.
        for(const auto &c : colors)
        {
            linear.push_back({ c.r, c.g, c.b, c.a });
        }
        // The brace order must match PointCloud::Data: points, normals, SNR, linear colours, then
        // sRGB colours.
        Yarvo::PointCloud::Data data{
            filled(w, h, std::move(points), noPoint()),
            filled(w, h, std::move(normals), Yarvo::NormalXYZ{ nan, nan, nan }),
            filled(w, h, std::move(snrs), 0.F),
            filled(w, h, std::move(linear), Yarvo::ColorRGBA{ 0, 0, 0, 255 }),
            filled(w, h, std::move(colors), Yarvo::ColorSRGB{ 0, 0, 0, 255 }),
        };
        return Yarvo::PointCloud{ std::move(data) };
    }

    std::shared_ptr<Yarvo::RenderGL::PointCloud> makeRenderPointCloud(std::size_t width,
                                                                      std::size_t height,
                                                                      std::vector<Yarvo::PointXYZW> points,
                                                                      std::vector<Yarvo::NormalXYZ> normals,
                                                                      std::vector<float> snrs,
                                                                      std::vector<Yarvo::ColorSRGB> colors)
    {
        return std::make_shared<Yarvo::RenderGL::PointCloud>(makeSdkPointCloud(
            width, height, std::move(points), std::move(normals), std::move(snrs), std::move(colors)));
    }

    Yarvo::PointXYZW point(float x, float y, float z)
    {
        // w = 1 marks the pixel as holding a point.
        return { x, y, z, 1.F };
    }

    Yarvo::PointXYZW noPoint()
    {
        const auto nan = std::numeric_limits<float>::quiet_NaN();
        return { nan, nan, nan, nan };
    }
} // namespace YarvoTest
