#pragma once

#include <YarvoSim/World.h>

#include <optional>
#include <string>
#include <vector>

namespace Yarvo::Sim
{
    struct WorldDescription
    {
        std::vector<YarvoSim::CameraSpec> cameras;
        std::optional<YarvoSim::CamerasYml> camerasYml;
    };

    /// Reads a YAML world file (format in sdk/core/README.md); throws with the path, and the line
    /// and column where YAML gives them, when the file is unreadable or wrong.
    WorldDescription readWorldFile(const std::string &path);

    /// The world that YARVO_SIM_WORLD asks for: unset gives the default world, "empty" none.
    WorldDescription worldFromEnvironment();
} // namespace Yarvo::Sim
