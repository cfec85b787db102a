#pragma once

#include <string>

namespace Yarvo::Version
{
    /// The version of the camera SDK library that this build was made for.
    std::string coreLibraryVersion();
} // namespace Yarvo::Version
