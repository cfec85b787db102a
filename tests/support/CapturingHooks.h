#pragma once

#include "sdk/common/Events.h"
#include "sdk/common/Log.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace YarvoTest
{
    struct LogLine
    {
        int level;
        std::string message;
        std::string source;
    };

    /// Installs a logger and an event sink that record what they get, and puts back the previous
    /// hooks (and the allowance counter) when it goes out of scope.
    class CapturingHooks : public Yarvo::Log::Logger, public Yarvo::Events::EventSink
    {
    public:
        CapturingHooks()
            : m_previousLogger{ Yarvo::Log::loggerPtr }
            , m_previousSink{ Yarvo::Events::eventSinkPtr }
            , m_previousAllowance{ allowance() }
        {
            Yarvo::Log::loggerPtr = this;
            Yarvo::Events::eventSinkPtr = this;
        }

        ~CapturingHooks() override
        {
            Yarvo::Log::loggerPtr = m_previousLogger;
            Yarvo::Events::eventSinkPtr = m_previousSink;
            allowance() = m_previousAllowance;
        }

        CapturingHooks(const CapturingHooks &) = delete;
        CapturingHooks &operator=(const CapturingHooks &) = delete;

        void log(int level, const char *sourceFile, int, const std::string &message) override
        {
            std::lock_guard lock{ m_mutex };
            lines.push_back({ level, message, sourceFile == nullptr ? "" : sourceFile });
        }

        void handleEvent(const Yarvo::Events::Event &event) override
        {
            std::lock_guard lock{ m_mutex };
            events.push_back(event);
        }

        /// Removes both hooks while this object lives, as if no SDK application existed.
        void uninstall()
        {
            Yarvo::Log::loggerPtr = nullptr;
            Yarvo::Events::eventSinkPtr = nullptr;
        }

        static std::atomic<std::uint64_t> &allowance()
        {
            return Yarvo::Detail::MissingCriticalInfrastructureAllower::allowMissingCriticalInfrastructureCount;
        }

        std::vector<LogLine> lines;
        std::vector<Yarvo::Events::Event> events;

    private:
        std::mutex m_mutex;
        Yarvo::Log::Logger *m_previousLogger;
        Yarvo::Events::EventSink *m_previousSink;
        std::uint64_t m_previousAllowance;
    };
} // namespace YarvoTest
