/*
 * Frame2D is a thin handle over one shared Frame2DData that is const through this handle. Each
 * accessor returns a member by value, and cameraInfoTextsOf reads the camera-info texts through
 * data() so that other source files need not see Frame2DData.
 */
#include "Yarvo/Frame2D.h"

#include "sdk/core/src/FrameData.h"
#include "sdk/core/src/FrameDataAccess.h"

namespace Yarvo
{
    // The default frame points at an empty Frame2DData, so the accessors, which dereference m_data
    // unchecked, work on it.
    Frame2D::Frame2D()
        : m_data{ std::make_shared<const Detail::Frame2DData>() }
    {}

    // The accessors never check for null, so callers must pass non-null data.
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

    Settings2D Frame2D::settings() const
    {
        return m_data->settings;
    }

    namespace Detail
    {
        const LeafTexts &cameraInfoTextsOf(const Frame2D &frame)
        {
            return frame.data().cameraInfo;
        }
    } // namespace Detail

    const Detail::Frame2DData &Frame2D::data() const
    {
        return *m_data;
    }

    FrameInfo Frame2D::info() const
    {
        return m_data->info;
    }
} // namespace Yarvo
