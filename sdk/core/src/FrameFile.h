#pragma once

#include "sdk/core/src/FrameData.h"
#include "sdk/core/src/files/Ydf.h"

#include <memory>
#include <string>

namespace Yarvo::Detail
{
    /// Checks the records of a read file; throws std::exception when they do not fit.
    std::shared_ptr<const FrameData> frameFromContents(YdfContents contents);

    /// Reads a .ydf or .yfc file into a frame; throws Exceptions::IO naming the path.
    std::shared_ptr<const FrameData> loadFrameFile(const std::string &path);
    void saveFrameFile(const std::string &path, const FrameData &frame);
} // namespace Yarvo::Detail
