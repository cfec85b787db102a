/*
 * Public YarvoSim control functions, each of which forwards to the World singleton. The setters
 * change one part of a listed camera's spec through World::modify, so each one throws
 * std::invalid_argument for a serial number that is not currently listed.
 */
#include "sdk/core/sim/World.h"
#include "sdk/core/sim/WorldFile.h"

#include <YarvoSim/World.h>

namespace YarvoSim
{
    using Yarvo::Sim::World;

    // Five cameras that between them cover the available, busy, firmwareUpdateRequired and
    // inaccessible statuses. One of them has older firmware, and the inaccessible one is outside
    // the local subnet.
    std::vector<CameraSpec> defaultWorld()
    {
        // The first one is found first: it becomes the primary camera and connects.
        CameraSpec alpha{ "yarvoAlphaMedium", "21ALM0001", "2.11.0", "192.168.1.101", Status::available, {} };
        CameraSpec beta{ "yarvoBeta", "22BTA0002", "2.11.0", "192.168.1.102", Status::available, {} };
        CameraSpec betaL{ "yarvoBetaL", "22BTL0003", "2.11.0", "192.168.1.103", Status::busy, {} };
        CameraSpec gammaM{ "yarvoGammaM", "23GMM0004", "2.9.1", "192.168.1.104", Status::firmwareUpdateRequired, {} };
        CameraSpec gammaS{ "yarvoGammaS", "23GMS0005", "2.11.0", "10.4.7.20", Status::inaccessible,
                           InaccessibleReason::ipNotInLocalSubnet };
        return { alpha, beta, betaL, gammaM, gammaS };
    }

    void setWorld(const std::vector<CameraSpec> &cameras, const std::optional<CamerasYml> &camerasYml)
    {
        World::instance().set(cameras, camerasYml);
    }

    void loadWorld(const std::string &path)
    {
        // The file is read and checked before the world changes, so a bad file throws and leaves
        // the current cameras as they are.
        const auto world = Yarvo::Sim::readWorldFile(path);
        World::instance().set(world.cameras, world.camerasYml);
    }

    void addCamera(const CameraSpec &camera)
    {
        World::instance().add(camera);
    }

    void removeCamera(const std::string &serialNumber)
    {
        World::instance().remove(serialNumber);
    }

    void setStatus(const std::string &serialNumber, Status status)
    {
        World::instance().modify(serialNumber, [status](CameraSpec &spec) { spec.status = status; });
    }

    void setInaccessibleReason(const std::string &serialNumber, std::optional<InaccessibleReason> reason)
    {
        World::instance().modify(serialNumber, [reason](CameraSpec &spec) { spec.inaccessibleReason = reason; });
    }

    void setFailures(const std::string &serialNumber, unsigned failures)
    {
        World::instance().modify(serialNumber, [failures](CameraSpec &spec) { spec.failures = failures; });
    }

    void setDelays(const std::string &serialNumber, std::chrono::milliseconds connectDelay, std::chrono::milliseconds captureDelay)
    {
        // Both delays are changed by a single modify call, under one lock of the world.
        World::instance().modify(serialNumber, [=](CameraSpec &spec) {
            spec.connectDelay = connectDelay;
            spec.captureDelay = captureDelay;
        });
    }

    void setResolution(const std::string &serialNumber, std::size_t width, std::size_t height)
    {
        // Width and height are changed by a single modify call, under one lock of the world.
        World::instance().modify(serialNumber, [=](CameraSpec &spec) {
            spec.width = width;
            spec.height = height;
        });
    }
} // namespace YarvoSim
