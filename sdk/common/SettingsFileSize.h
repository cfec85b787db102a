#pragma once

#include <cstddef>

namespace Yarvo::Detail
{
    /// Settings files are a few kilobytes; anything far larger is not one. The SDK's settings loader
    /// refuses a larger file unread, and the program leaves one to it without looking inside.
    inline constexpr std::size_t maxSettingsFileSize = 16 * 1024 * 1024;
} // namespace Yarvo::Detail
