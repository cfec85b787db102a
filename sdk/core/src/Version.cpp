/*
 * Returns the SDK version text that the YARVO_VERSION_TEXT macro fixes at build time.
 */
#include "Yarvo/Version.h"

namespace Yarvo::Version
{
    std::string sdkVersion()
    {
        return YARVO_VERSION_TEXT;
    }
} // namespace Yarvo::Version
