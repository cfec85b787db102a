#pragma once

namespace YarvoTest
{
    /// How many times longer work takes in a sanitizer build. Waits for work to finish scale
    /// with it; waits that expect nothing to happen do not.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int sanitizerSlowdown = 3;
#else
    constexpr int sanitizerSlowdown = 1;
#endif
} // namespace YarvoTest
