/*
 * Turns a YAML world file into a WorldDescription. Each map is checked for unknown keys and each
 * value for its range, and the first problem is reported with its one-based line and column. Enum
 * values are looked up by their spelling in small name tables. readWorldFile wraps any failure in
 * an IO exception naming the path. worldFromEnvironment chooses between the built-in default
 * world, an empty one and a file named by YARVO_SIM_WORLD.
 */
#include "sdk/core/sim/WorldFile.h"

#include "sdk/common/Exception.h"
#include "sdk/core/sim/CameraModels.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

namespace Yarvo::Sim
{
    namespace
    {
        using YarvoSim::CameraSpec;
        using YarvoSim::InaccessibleReason;
        using YarvoSim::Status;

        // Pairs of YAML spelling and value, searched in order by byName. Spellings must match
        // exactly, including case.
        template<typename T, std::size_t N>
        using NameTable = std::array<std::pair<const char *, T>, N>;

        constexpr NameTable<Status, 4> discoveredStatuses{ {
            { "available", Status::available },
            { "busy", Status::busy },
            { "firmwareUpdateRequired", Status::firmwareUpdateRequired },
            { "inaccessible", Status::inaccessible },
        } };

        constexpr NameTable<InaccessibleReason, 4> reasons{ {
            { "ipConflictWithAnotherCamera", InaccessibleReason::ipConflictWithAnotherCamera },
            { "ipConflictWithLocalNetworkAdapter", InaccessibleReason::ipConflictWithLocalNetworkAdapter },
            { "ipNotInLocalSubnet", InaccessibleReason::ipNotInLocalSubnet },
            { "ipInMultipleLocalSubnets", InaccessibleReason::ipInMultipleLocalSubnets },
        } };

        // Failure names are ORed into a single value, so naming a failure twice has the same
        // effect as naming it once.
        constexpr NameTable<YarvoSim::Failure, 6> failures{ {
            { "connect", YarvoSim::failConnect },
            { "disconnect", YarvoSim::failDisconnect },
            { "capture3D", YarvoSim::failCapture3D },
            { "capture2D", YarvoSim::failCapture2D },
            { "state", YarvoSim::failState },
            { "info", YarvoSim::failInfo },
        } };

        [[noreturn]] void fail(const YAML::Node &node, const std::string &message)
        {
            const YAML::Mark mark = node.Mark();
            throw std::runtime_error{ fmt::format("{} at line {}, column {}", message, mark.line + 1, mark.column + 1) };
        }

        template<typename T, std::size_t N>
        T byName(const YAML::Node &node, const NameTable<T, N> &table, const char *what)
        {
            // as<std::string> throws for a node that is not a scalar, such as a list given where a
            // name is expected.
            const auto text = node.as<std::string>();
            const auto it = std::find_if(table.begin(), table.end(), [&](const auto &row) { return text == row.first; });
            if(it == table.end())
            {
                fail(node, fmt::format("Unknown {} '{}'", what, text));
            }
            return it->second;
        }

        // A misspelt key fails instead of being ignored. A node that is not a map, such as a
        // scalar, fails too.
        void checkKeys(const YAML::Node &map, const std::set<std::string> &allowed)
        {
            if(!map.IsMap())
            {
                fail(map, "Expected a map");
            }
            for(const auto &entry : map)
            {
                const auto key = entry.first.as<std::string>();
                if(allowed.count(key) == 0)
                {
                    fail(entry.first, fmt::format("Unknown key '{}'", key));
                }
            }
        }

        std::size_t positiveSize(const YAML::Node &node)
        {
            // Reading the value as a signed type lets a negative number be caught here instead of
            // wrapping to a huge size_t. For example, -5 fails rather than becoming 2^64 - 5.
            const auto value = node.as<long long>();
            if(value <= 0 || value > 20000)
            {
                fail(node, "Expected a size between 1 and 20000");
            }
            return static_cast<std::size_t>(value);
        }

        std::chrono::milliseconds milliseconds(const YAML::Node &node)
        {
            const auto value = node.as<long long>();
            // 600000 ms is ten minutes.
            if(value < 0 || value > 600000)
            {
                fail(node, "Expected a delay between 0 and 600000 ms");
            }
            return std::chrono::milliseconds{ value };
        }

        CameraSpec readCamera(const YAML::Node &node)
        {
            checkKeys(node,
                      { "Model", "SerialNumber", "FirmwareVersion", "IPv4Address", "Status", "InaccessibleReason",
                        "ConnectDelayMs", "CaptureDelayMs", "Resolution", "Failures" });
            CameraSpec camera;
            // Only Model and SerialNumber are required. FirmwareVersion defaults to 2.11.0 and
            // IPv4Address to an empty string; the other keys keep the CameraSpec defaults when
            // absent.
            if(!node["Model"] || !node["SerialNumber"])
            {
                fail(node, "A camera needs a Model and a SerialNumber");
            }
            camera.model = node["Model"].as<std::string>();
            if(!isKnownModel(camera.model))
            {
                fail(node["Model"], fmt::format("Unknown model '{}'", camera.model));
            }
            camera.serialNumber = node["SerialNumber"].as<std::string>();
            camera.firmwareVersion = node["FirmwareVersion"].as<std::string>("2.11.0");
            camera.ipv4Address = node["IPv4Address"].as<std::string>("");
            if(node["Status"])
            {
                camera.status = byName(node["Status"], discoveredStatuses, "status");
            }
            if(node["InaccessibleReason"])
            {
                camera.inaccessibleReason = byName(node["InaccessibleReason"], reasons, "inaccessible reason");
            }
            if(node["ConnectDelayMs"])
            {
                camera.connectDelay = milliseconds(node["ConnectDelayMs"]);
            }
            if(node["CaptureDelayMs"])
            {
                camera.captureDelay = milliseconds(node["CaptureDelayMs"]);
            }
            if(const auto resolution = node["Resolution"])
            {
                // Resolution must give both width and height, each from 1 to 20000.
                if(!resolution.IsSequence() || resolution.size() != 2)
                {
                    fail(resolution, "Resolution must be [width, height]");
                }
                camera.width = positiveSize(resolution[0]);
                camera.height = positiveSize(resolution[1]);
            }
            if(const auto list = node["Failures"])
            {
                if(!list.IsSequence())
                {
                    fail(list, "Failures must be a list");
                }
                for(const auto &failure : list)
                {
                    camera.failures |= byName(failure, failures, "failure");
                }
            }
            return camera;
        }

        WorldDescription readWorld(const YAML::Node &root)
        {
            checkKeys(root, { "Cameras", "CamerasYml" });
            WorldDescription world;
            // A file without Cameras gives a world with no cameras.
            if(const auto cameras = root["Cameras"])
            {
                if(!cameras.IsSequence())
                {
                    fail(cameras, "Cameras must be a list");
                }
                for(const auto &camera : cameras)
                {
                    world.cameras.push_back(readCamera(camera));
                }
            }
            if(const auto yml = root["CamerasYml"])
            {
                checkKeys(yml, { "Path", "NumberOfCameras" });
                // Both keys are optional: a missing Path becomes an empty string and a missing
                // NumberOfCameras becomes 0.
                world.camerasYml = YarvoSim::CamerasYml{ yml["Path"].as<std::string>(""),
                                                         yml["NumberOfCameras"].as<std::uint64_t>(0) };
            }
            return world;
        }
    } // namespace

    WorldDescription readWorldFile(const std::string &path)
    {
        try
        {
            return readWorld(YAML::LoadFile(path));
        }
        catch(const std::exception &)
        {
            // Any std::exception, whether a missing file, a YAML syntax error or a failed check,
            // is kept as the nested cause of an IO exception naming the path.
            std::throw_with_nested(Exceptions::IO{ fmt::format("Failed loading simulated world file '{}'", path) });
        }
    }

    WorldDescription worldFromEnvironment()
    {
        const char *world = std::getenv("YARVO_SIM_WORLD");
        // Unset or empty gives the five default cameras and no CamerasYml, and the word empty
        // gives no cameras at all. Anything else is treated as a path, so a file named empty in
        // the working directory cannot be chosen this way.
        if(world == nullptr || *world == '\0')
        {
            return { YarvoSim::defaultWorld(), std::nullopt };
        }
        if(std::string{ world } == "empty")
        {
            return {};
        }
        return readWorldFile(world);
    }
} // namespace Yarvo::Sim
