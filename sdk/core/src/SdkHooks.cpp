#include "sdk/core/src/SdkHooks.h"

#include "sdk/common/Events.h"
#include "sdk/common/Log.h"

#include <cstdio>
#include <mutex>

namespace Yarvo::Detail
{
    namespace
    {
        /// Prints level 4 and above (broken invariants) to standard error. It must never throw
        /// and never build a Yarvo::Exception, which would log again.
        class StandardErrorLogger final : public Log::Logger
        {
        public:
            void log(int level, const char *sourceFile, int line, const std::string &message) noexcept override
            {
                if(level >= 4)
                {
                    std::fprintf(stderr, "[Yarvo %d] %s:%d: %s\n", level, sourceFile ? sourceFile : "?", line, message.c_str());
                }
            }

            /// Forwarded lines are shown by the same rule.
            void forward(int level, const char *sourceFile, int line, const std::string &message) noexcept override
            {
                log(level, sourceFile, line, message);
            }
        };

        /// The SDK keeps no event records of its own.
        class DiscardingEventSink final : public Events::EventSink
        {
        public:
            void handleEvent(const Events::Event &) noexcept override {}
        };

        Log::Logger &logger()
        {
            static StandardErrorLogger instance;
            return instance;
        }

        Events::EventSink &eventSink()
        {
            static DiscardingEventSink instance;
            return instance;
        }

        std::mutex &hooksMutex()
        {
            static std::mutex mutex;
            return mutex;
        }

        unsigned installCount = 0;
    } // namespace

    SdkHooks::SdkHooks()
    {
        std::lock_guard lock{ hooksMutex() };
        if(installCount++ == 0)
        {
            Log::loggerPtr = &logger();
            Events::eventSinkPtr = &eventSink();
        }
    }

    SdkHooks::~SdkHooks()
    {
        std::lock_guard lock{ hooksMutex() };
        if(--installCount == 0)
        {
            Log::loggerPtr = nullptr;
            Events::eventSinkPtr = nullptr;
        }
    }
} // namespace Yarvo::Detail
