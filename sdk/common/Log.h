#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// The SDK common layer writes no logs itself: every line goes to the logger that the camera SDK
// library installs in loggerPtr. The program only reads these globals; the library may write them
// on one thread while others log, hence atomic.
namespace Yarvo::Log
{
    class Logger
    {
    public:
        virtual ~Logger() = default;
        virtual void log(int level, const char *sourceFile, int line, const std::string &message) = 0;
        /// A line handed on from outside this layer's own logging; a logger that takes none ignores it.
        virtual void forward(int /*level*/, const char * /*sourceFile*/, int /*line*/, const std::string & /*message*/) {}
    };

    extern std::atomic<Logger *> loggerPtr;

    bool isLoggerInstalled();

    /// Hands the line to the installed logger. Without one, the line is dropped while the
    /// allowance counter is raised, and refused with MissingApplication otherwise.
    void logMessage(int level, const char *sourceFile, int line, const std::string &message);

    /// Hands the line unchanged to the installed logger's forward. Without one it is dropped: no
    /// allowance is needed and nothing is thrown.
    void forwardToLogger(int level, const char *sourceFile, int line, const std::string &message);
} // namespace Yarvo::Log

namespace Yarvo::Detail::MissingCriticalInfrastructureAllower
{
    extern std::atomic<std::uint64_t> allowMissingCriticalInfrastructureCount;
} // namespace Yarvo::Detail::MissingCriticalInfrastructureAllower

#define YARVO_LOG(level, message) ::Yarvo::Log::logMessage((level), __FILE__, __LINE__, (message))
