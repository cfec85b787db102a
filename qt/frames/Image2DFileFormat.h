#pragma once

#include "qt/frames/FileFormatEntry.h"

#include <vector>

namespace YarvoQt
{
    /// One format for a frame's colour image.
    struct Image2DFileFormat : FileFormatEntry
    {
        /// Even values write the sRGB image, odd values the linear one.
        enum class SaveFormat
        {
            pngSrgb = 0,
            pngLinear = 1,
            bmpSrgb = 2,
            bmpLinear = 3,
            jpgSrgb = 4,
            jpgLinear = 5,
        };

        /// Throws Yarvo::Exceptions::EnumOutOfRange for a value outside the enumeration.
        explicit Image2DFileFormat(SaveFormat format);

        SaveFormat saveFormat;
    };

    /// Throws Yarvo::Exceptions::EnumOutOfRange for a value outside the enumeration.
    bool isSrgbColorImageFormat(Image2DFileFormat::SaveFormat format);

    /// The six colour-image formats in SaveFormat order, as the dialog lists them.
    const std::vector<Image2DFileFormat> &colorImageSaveFormats();
} // namespace YarvoQt
