#pragma once

// Texts that name the product, shared by the command line, Studio and the update check.
namespace ProductInfo
{
    inline constexpr const char *applicationName = "Yarvo Studio";
    inline constexpr const char *versionText = YARVO_VERSION_TEXT;
    inline constexpr const char *copyrightNotice = "Copyright 2015-2026 Yarvo AS. All rights reserved.";
} // namespace ProductInfo
