/*
 * Maps a CameraInfo to its column in the per-model limits tables and reads its serial number.
 * Model numbers at or above modelCount (8) are rejected with std::invalid_argument before any
 * table is indexed.
 */
#include "sdk/core/src/limits/CameraModel.h"

#include "sdk/core/src/limits/LimitRows.h"
#include "sdk/datamodel/CameraInfo.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Yarvo::Detail::Limits
{
    std::size_t modelColumn(const CameraInfo &cameraInfo)
    {
        const auto model = static_cast<std::size_t>(cameraInfo.get<CameraInfo::Model>().value());
        if(model >= modelCount)
        {
            throw std::invalid_argument{ fmt::format("There are no limits for camera model {}", model) };
        }
        return model;
    }

    std::string serialNumberOf(const CameraInfo &cameraInfo)
    {
        return cameraInfo.get<CameraInfo::SerialNumber>().value();
    }
} // namespace Yarvo::Detail::Limits
