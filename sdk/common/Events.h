#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Events go to the sink that the camera SDK library installs in eventSinkPtr.
namespace Yarvo::Events
{
    using Scalar = std::variant<std::string,
                                bool,
                                std::int8_t,
                                std::int16_t,
                                std::int32_t,
                                std::int64_t,
                                std::uint8_t,
                                std::uint16_t,
                                std::uint32_t,
                                std::uint64_t,
                                float,
                                double>;

    struct AttributeValue;
    using AttributeMap = std::map<std::string, AttributeValue>;

    struct AttributeValue
    {
        std::variant<Scalar, AttributeMap, std::vector<Scalar>, std::vector<AttributeMap>> value;
    };

    struct Event
    {
        std::string name;
        std::chrono::system_clock::time_point time;
        std::optional<AttributeMap> attributes;
    };

    class EventSink
    {
    public:
        virtual ~EventSink() = default;
        virtual void handleEvent(const Event &event) = 0;
    };

    extern std::atomic<EventSink *> eventSinkPtr;

    bool isEventSinkInstalled();

    /// Hands the event to the installed sink; without one, the same rule as Log::logMessage.
    void emitEvent(const Event &event);
} // namespace Yarvo::Events
