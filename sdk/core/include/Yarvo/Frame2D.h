#pragma once

#include "Yarvo/Array2D.h"
#include "Yarvo/Color.h"
#include "Yarvo/FrameInfo.h"

#include <memory>

namespace Yarvo
{
    class CameraInfo;
    class Settings2D;

    namespace Detail
    {
        struct Frame2DData;
    }

    /// A captured colour image. Copies share one immutable frame, safe to read from any thread.
    class Frame2D
    {
    public:
        Frame2D();
        explicit Frame2D(std::shared_ptr<const Detail::Frame2DData> data);

        /// Linear colours, alpha 255.
        Array2D<ColorRGBA> imageRGBA() const;
        /// sRGB-encoded colours, alpha 255.
        Array2D<ColorSRGB> imageSRGB() const;

        Settings2D settings() const;
        FrameInfo info() const;
        CameraInfo cameraInfo() const;

        const Detail::Frame2DData &data() const;

    private:
        std::shared_ptr<const Detail::Frame2DData> m_data;
    };
} // namespace Yarvo
