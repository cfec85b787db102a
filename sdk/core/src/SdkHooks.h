#pragma once

namespace Yarvo::Detail
{
    /// Installs the SDK's logger and event sink in the program's hook globals for as long as one
    /// of these lives; the last one to go clears them.
    class SdkHooks
    {
    public:
        SdkHooks();
        ~SdkHooks();
        SdkHooks(const SdkHooks &) = delete;
        SdkHooks &operator=(const SdkHooks &) = delete;
    };
} // namespace Yarvo::Detail
