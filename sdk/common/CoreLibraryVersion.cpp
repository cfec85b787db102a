/*
 * Returns the version text that the build defines as YARVO_VERSION_TEXT.
 */
#include "sdk/common/CoreLibraryVersion.h"

namespace Yarvo::Version
{
    std::string coreLibraryVersion()
    {
        return YARVO_VERSION_TEXT;
    }
} // namespace Yarvo::Version
