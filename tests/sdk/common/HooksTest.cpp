#include "sdk/common/Exception.h"
#include "sdk/common/Log.h"
#include "tests/support/CapturingHooks.h"

#include <gtest/gtest.h>

using YarvoTest::CapturingHooks;

TEST(Hooks, WithoutLoggerDirectLogIsRefusedUnlessAllowed)
{
    CapturingHooks hooks;
    hooks.uninstall();
    CapturingHooks::allowance() = 0;
    EXPECT_THROW(YARVO_LOG(1, "x"), Yarvo::Exceptions::MissingApplication);
    EXPECT_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }), Yarvo::Exceptions::MissingApplication);
    CapturingHooks::allowance() = 1;
    EXPECT_NO_THROW(YARVO_LOG(1, "x"));
    EXPECT_NO_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }));
    EXPECT_TRUE(hooks.lines.empty());
}

TEST(Hooks, LoggerReceivesArgumentsUnchanged)
{
    struct Recorder : Yarvo::Log::Logger
    {
        void log(int l, const char *f, int n, const std::string &m) override
        {
            level = l;
            file = f;
            line = n;
            message = m;
        }
        int level = 0;
        std::string file;
        int line = 0;
        std::string message;
    } recorder;
    CapturingHooks restore;
    Yarvo::Log::loggerPtr = &recorder;
    Yarvo::Log::logMessage(4, "source.cpp", 17, "text");
    EXPECT_EQ(recorder.level, 4);
    EXPECT_EQ(recorder.file, "source.cpp");
    EXPECT_EQ(recorder.line, 17);
    EXPECT_EQ(recorder.message, "text");
}

TEST(Hooks, ExceptionWithoutHooksIsBuiltSilently)
{
    CapturingHooks hooks;
    hooks.uninstall();
    CapturingHooks::allowance() = 0;
    EXPECT_STREQ(Yarvo::Exception{ "m" }.what(), "m");
}

TEST(Hooks, BuildingAnExceptionLogsOnceAndEmitsOneEvent)
{
    CapturingHooks hooks;
    Yarvo::Exceptions::Runtime{ "failed" };
    ASSERT_EQ(hooks.lines.size(), 1u);
    EXPECT_EQ(hooks.lines[0].level, 3);
    EXPECT_EQ(hooks.lines[0].message, "Creating exception with message: failed");
    ASSERT_EQ(hooks.events.size(), 1u);
    EXPECT_EQ(hooks.events[0].name, "exception.created");
    ASSERT_TRUE(hooks.events[0].attributes);
    const auto &what = std::get<Yarvo::Events::Scalar>(hooks.events[0].attributes->at("what").value);
    EXPECT_EQ(std::get<std::string>(what), "failed");
}
