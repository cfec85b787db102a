#pragma once

#include <YarvoSim/CameraSpec.h>

#include <optional>
#include <string>

namespace Yarvo::Detail
{
    /// What state() reports, before it becomes a CameraState.
    struct StateValues
    {
        YarvoSim::Status status = YarvoSim::Status::inaccessible;
        std::optional<YarvoSim::InaccessibleReason> inaccessibleReason;
        std::string ipv4Address;
    };
} // namespace Yarvo::Detail
