#pragma once

#include <cstdint>
#include <string>

namespace Yarvo::Detail
{
    /// A Cameras.yml file limits discovery to the cameras it names.
    struct CamerasYmlInfo
    {
        bool present = false;
        std::uint64_t numberOfCameras = 0;
        /// UTF-8.
        std::string path;
        std::string description;
    };

    CamerasYmlInfo camerasYmlInfo();
} // namespace Yarvo::Detail
