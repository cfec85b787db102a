#pragma once

#include "sdk/core/src/CameraImpl.h"

#include <memory>
#include <string>

namespace Yarvo::Detail
{
    /// A camera that replays the frame of a .yfc file; throws Exceptions::IO naming the path.
    std::shared_ptr<CameraImpl> openFileCamera(const std::string &path);
} // namespace Yarvo::Detail
