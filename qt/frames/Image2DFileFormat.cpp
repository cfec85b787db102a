/*
 * Maps each colour-image save format to its dialog name, file extension and colour space through
 * one table indexed by the enumeration value. The list for the dialog is built from the same
 * table, so names, extensions and the sRGB flag always come from one row.
 */
#include "qt/frames/Image2DFileFormat.h"

#include "sdk/common/Exception.h"

#include <array>

namespace
{
    using SaveFormat = YarvoQt::Image2DFileFormat::SaveFormat;

    struct FormatRow
    {
        const char *name;
        const char *extension;
        bool srgb;
    };

    // Rows must stay in SaveFormat order 0 to 5, because rowOf indexes the table by the
    // enumeration value.
    constexpr std::array<FormatRow, 6> formatTable{ {
        { "PNG, sRGB color space", ".png", true },
        { "PNG, linear color space", ".png", false },
        { "BMP, sRGB color space", ".bmp", true },
        { "BMP, linear color space", ".bmp", false },
        { "JPG, sRGB color space", ".jpg", true },
        { "JPG, linear color space", ".jpg", false },
    } };

    const FormatRow &rowOf(SaveFormat format)
    {
        const auto index = static_cast<std::size_t>(format);
        // A value cast in from outside the enumeration, such as 6 or a negative one that wraps to
        // a huge index, throws instead of reading past the table.
        if(index >= formatTable.size())
        {
            throw Yarvo::Exceptions::EnumOutOfRange{ format };
        }
        return formatTable[index];
    }
} // namespace

namespace YarvoQt
{
    Image2DFileFormat::Image2DFileFormat(SaveFormat format)
        : FileFormatEntry{ rowOf(format).name, rowOf(format).extension }
        , saveFormat{ format }
    {}

    bool isSrgbColorImageFormat(Image2DFileFormat::SaveFormat format)
    {
        return rowOf(format).srgb;
    }

    const std::vector<Image2DFileFormat> &colorImageSaveFormats()
    {
        // Built once on the first call as a function-local static; each table index becomes one
        // entry, in table order.
        static const std::vector<Image2DFileFormat> formats = [] {
            std::vector<Image2DFileFormat> all;
            for(std::size_t i = 0; i < formatTable.size(); ++i)
            {
                all.emplace_back(static_cast<SaveFormat>(i));
            }
            return all;
        }();
        return formats;
    }
} // namespace YarvoQt
