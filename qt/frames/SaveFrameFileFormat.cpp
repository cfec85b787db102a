#include "qt/frames/SaveFrameFileFormat.h"

namespace YarvoQt
{
    // Lists the five 3D save formats in dialog order: the native data file first, then PLY in its
    // unordered and ordered layouts, told apart by sub-name, then XYZ and PCD.
    std::vector<SaveFrameFileFormat> makeSaveFrameFileFormats()
    {
        using namespace Yarvo::FileFormat;
        return {
            makeSaveFrameFileFormat<YDF>(std::nullopt),
            makeSaveFrameFileFormat<PLY>(QString{ "Unordered Points" }, PLY::Layout::unordered),
            makeSaveFrameFileFormat<PLY>(QString{ "Ordered Points" }, PLY::Layout::ordered),
            makeSaveFrameFileFormat<XYZ>(std::nullopt),
            makeSaveFrameFileFormat<PCD>(std::nullopt),
        };
    }
} // namespace YarvoQt
