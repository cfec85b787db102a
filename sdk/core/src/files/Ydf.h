#pragma once

#include "Yarvo/FrameInfo.h"
#include "Yarvo/PointCloud.h"
#include "sdk/core/src/LeafTexts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The .ydf frame file (and the .yfc file camera, the same container). Layout in sdk/core/README.md.
namespace Yarvo::Detail
{
    struct YdfContents
    {
        PointCloud pointCloud;
        FrameInfo info;
        LeafTexts cameraInfo;
        /// The settings file text of the frame's settings, when it has settings.
        std::optional<std::string> settingsYaml;
    };

    void writeYdf(const std::string &path, const YdfContents &contents);

    /// Throws Exceptions::IO naming the path, with the cause nested, for any unreadable,
    /// truncated or inconsistent file.
    YdfContents readYdf(const std::string &path);

    /// The same reader over bytes in memory; throws std::runtime_error when they are not a frame file.
    YdfContents readYdf(const std::uint8_t *data, std::size_t size);
} // namespace Yarvo::Detail
