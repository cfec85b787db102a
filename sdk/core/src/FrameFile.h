#pragma once

#include "sdk/core/src/FrameData.h"

#include <memory>
#include <string>

namespace Yarvo::Detail
{
    /// Reads a .ydf or .yfc file into a frame; throws Exceptions::IO naming the path.
    std::shared_ptr<const FrameData> loadFrameFile(const std::string &path);
    void saveFrameFile(const std::string &path, const FrameData &frame);
} // namespace Yarvo::Detail
