#include "sdk/common/Events.h"
#include "sdk/common/Exception.h"
#include "sdk/common/Log.h"

// The one definition of the hook globals; the SDK library writes them, the program reads them.
// Weak, so that a library that brings its own definition binds with this one instead of clashing,
// and zero until something is installed.
namespace Yarvo::Log
{
    [[gnu::weak]] std::atomic<Logger *> loggerPtr{ nullptr };
}
namespace Yarvo::Events
{
    [[gnu::weak]] std::atomic<EventSink *> eventSinkPtr{ nullptr };
}
namespace Yarvo::Detail::MissingCriticalInfrastructureAllower
{
    [[gnu::weak]] std::atomic<std::uint64_t> allowMissingCriticalInfrastructureCount{ 0 };
}

namespace
{
    bool missingHookAllowed()
    {
        return Yarvo::Detail::MissingCriticalInfrastructureAllower::allowMissingCriticalInfrastructureCount != 0;
    }
} // namespace

namespace Yarvo::Log
{
    bool isLoggerInstalled()
    {
        return loggerPtr != nullptr;
    }

    void logMessage(int level, const char *sourceFile, int line, const std::string &message)
    {
        if(Logger *logger = loggerPtr)
        {
            logger->log(level, sourceFile, line, message);
            return;
        }
        if(!missingHookAllowed())
        {
            throw Exceptions::MissingApplication{};
        }
    }

    void forwardToLogger(int level, const char *sourceFile, int line, const std::string &message)
    {
        if(Logger *logger = loggerPtr)
        {
            logger->forward(level, sourceFile, line, message);
        }
    }
} // namespace Yarvo::Log

namespace Yarvo::Events
{
    bool isEventSinkInstalled()
    {
        return eventSinkPtr != nullptr;
    }

    void emitEvent(const Event &event)
    {
        if(EventSink *sink = eventSinkPtr)
        {
            sink->handleEvent(event);
            return;
        }
        if(!missingHookAllowed())
        {
            throw Exceptions::MissingApplication{};
        }
    }
} // namespace Yarvo::Events
