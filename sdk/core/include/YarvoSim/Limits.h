#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

// For tests only: script what the per-model limits of Yarvo/Limits.h report for one camera.
namespace YarvoSim
{
    /// Makes validRange of the node report the unbounded range (the whole value type) for the
    /// camera with this serial number, or report the model's range again.
    void setUnboundedRange(const std::string &serialNumber, std::type_index node, bool unbounded);

    template<typename Node>
    void setUnboundedRange(const std::string &serialNumber, bool unbounded = true)
    {
        setUnboundedRange(serialNumber, typeid(Node), unbounded);
    }

    /// Every camera reports its model's limits again.
    void clearScriptedLimits();
} // namespace YarvoSim
