#pragma once

#include "Yarvo/Array2D.h"
#include "Yarvo/Color.h"
#include "Yarvo/FrameInfo.h"
#include "Yarvo/PointCloud.h"
#include "sdk/core/src/LeafTexts.h"

namespace Yarvo::Detail
{
    /// Everything a 3D frame holds; shared, never changed once built.
    struct FrameData
    {
        PointCloud pointCloud;
        FrameInfo info;
        /// The camera's CameraInfo as its leaf texts by path.
        LeafTexts cameraInfo;
    };

    struct Frame2DData
    {
        Array2D<ColorRGBA> imageRGBA;
        Array2D<ColorSRGB> imageSRGB;
        FrameInfo info;
        LeafTexts cameraInfo;
    };
} // namespace Yarvo::Detail
