#pragma once

#include "YarvoSim/CameraSpec.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// For tests only: script the simulated world that Yarvo::Application discovers. The world is one
// per process; it starts as YARVO_SIM_WORLD says (unset: the default world; "empty": no cameras;
// otherwise the path of a YAML world file, see sdk/core/README.md).
namespace YarvoSim
{
    struct CamerasYml
    {
        std::string path;
        std::uint64_t numberOfCameras = 0;
    };

    /// The five cameras of the default world, in listing order.
    std::vector<CameraSpec> defaultWorld();

    /// Replaces the world. Handles to cameras that are not in the new world report disappeared.
    void setWorld(const std::vector<CameraSpec> &cameras, const std::optional<CamerasYml> &camerasYml = std::nullopt);

    /// Replaces the world with the contents of a YAML world file.
    void loadWorld(const std::string &path);

    /// Appends a camera; one with the serial number of a camera that left comes back as that camera.
    void addCamera(const CameraSpec &camera);

    /// The camera leaves the world: no longer listed, and held handles report disappeared.
    void removeCamera(const std::string &serialNumber);

    /// The discovered status (available, busy, firmwareUpdateRequired or inaccessible).
    void setStatus(const std::string &serialNumber, Status status);
    void setInaccessibleReason(const std::string &serialNumber, std::optional<InaccessibleReason> reason);
    void setFailures(const std::string &serialNumber, unsigned failures);
    void setDelays(const std::string &serialNumber,
                   std::chrono::milliseconds connectDelay,
                   std::chrono::milliseconds captureDelay);
    void setResolution(const std::string &serialNumber, std::size_t width, std::size_t height);
} // namespace YarvoSim
