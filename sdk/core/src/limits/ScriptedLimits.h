#pragma once

#include <string>
#include <typeindex>

namespace Yarvo::Detail::Limits
{
    /// Whether a test asked, through YarvoSim, for this node of this camera to be unbounded.
    bool isScriptedUnbounded(const std::string &serialNumber, std::type_index node);
} // namespace Yarvo::Detail::Limits
