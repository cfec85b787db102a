#include "Yarvo/Frame2D.h"

#include "sdk/core/src/FrameData.h"

namespace Yarvo
{
    Frame2D::Frame2D()
        : m_data{ std::make_shared<const Detail::Frame2DData>() }
    {}

    Frame2D::Frame2D(std::shared_ptr<const Detail::Frame2DData> data)
        : m_data{ std::move(data) }
    {}

    Array2D<ColorRGBA> Frame2D::imageRGBA() const
    {
        return m_data->imageRGBA;
    }

    Array2D<ColorSRGB> Frame2D::imageSRGB() const
    {
        return m_data->imageSRGB;
    }

    FrameInfo Frame2D::info() const
    {
        return m_data->info;
    }
} // namespace Yarvo
