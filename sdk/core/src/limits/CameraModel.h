#pragma once

#include <cstddef>
#include <string>

namespace Yarvo
{
    class CameraInfo;
}

namespace Yarvo::Detail::Limits
{
    /// The column of the limits tables for this camera: its Model's number. Throws
    /// std::invalid_argument for a model outside the tables.
    std::size_t modelColumn(const CameraInfo &cameraInfo);

    std::string serialNumberOf(const CameraInfo &cameraInfo);
} // namespace Yarvo::Detail::Limits
