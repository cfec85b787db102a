#pragma once

#include "Yarvo/Array2D.h"
#include "Yarvo/Color.h"
#include "Yarvo/FrameInfo.h"
#include "Yarvo/PointCloud.h"
#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "sdk/core/src/LeafTexts.h"

#include <optional>

namespace Yarvo::Detail
{
    /// Everything a 3D frame holds; shared, never changed once built.
    struct FrameData
    {
        PointCloud pointCloud;
        /// A frame file may carry no settings.
        std::optional<Settings> settings;
        FrameInfo info;
        /// The camera's CameraInfo as its leaf texts by path.
        LeafTexts cameraInfo;
    };

    struct Frame2DData
    {
        Array2D<ColorRGBA> imageRGBA;
        Array2D<ColorSRGB> imageSRGB;
        Settings2D settings;
        FrameInfo info;
        LeafTexts cameraInfo;
    };
} // namespace Yarvo::Detail
