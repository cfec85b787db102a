#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

// For tests only: the description of one camera of the simulated world.
namespace YarvoSim
{
    /// The values of CameraState's Status.
    enum class Status
    {
        inaccessible = 0,
        busy = 1,
        firmwareUpdateRequired = 2,
        updatingFirmware = 3,
        available = 4,
        connecting = 5,
        connected = 6,
        disconnecting = 7,
        disappeared = 8,
    };

    /// The values of CameraState's InaccessibleReason.
    enum class InaccessibleReason
    {
        ipConflictWithAnotherCamera = 0,
        ipConflictWithLocalNetworkAdapter = 1,
        ipNotInLocalSubnet = 2,
        ipInMultipleLocalSubnets = 3,
    };

    /// Calls that an injected failure makes throw.
    enum Failure : unsigned
    {
        failConnect = 1U << 0U,
        failDisconnect = 1U << 1U,
        failCapture3D = 1U << 2U,
        failCapture2D = 1U << 3U,
        failState = 1U << 4U,
        failInfo = 1U << 5U,
    };

    struct CameraSpec
    {
        /// A CameraInfo Model enumerator name, such as "yarvoBeta".
        std::string model;
        std::string serialNumber;
        std::string firmwareVersion;
        std::string ipv4Address;
        /// What discovery finds: available, busy, firmwareUpdateRequired or inaccessible.
        Status status = Status::available;
        std::optional<InaccessibleReason> inaccessibleReason;
        std::chrono::milliseconds connectDelay{ 0 };
        std::chrono::milliseconds captureDelay{ 0 };
        std::size_t width = 1944;
        std::size_t height = 1200;
        /// A combination of Failure flags.
        unsigned failures = 0;
    };
} // namespace YarvoSim
