#pragma once

#include <string>

namespace Yarvo::Version
{
    /// The version of the camera SDK library that is loaded.
    std::string sdkVersion();
} // namespace Yarvo::Version
