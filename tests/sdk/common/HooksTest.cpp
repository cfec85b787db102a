/*
 * Tests how logging, event emission and exception construction behave under the SDK's global
 * hooks: the logger pointer, the event sink pointer and the allowance count. CapturingHooks
 * records logged lines and emitted events, uninstall takes it out, and allowance() decides whether
 * calls without hooks may proceed (1) or throw (0). With hooks installed, each exception
 * construction logs one line at level three and emits one exception.created event. Without hooks,
 * direct calls throw MissingApplication unless allowed. Further tests swap the hooks while threads
 * log, and use the dynamic linker to check that the globals are exported as weak eight-byte
 * objects.
 */
#include "sdk/common/Exception.h"
#include "sdk/common/Log.h"
#include "tests/support/CapturingHooks.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using YarvoTest::CapturingHooks;

TEST(Hooks, WithoutLoggerDirectLogIsRefusedUnlessAllowed)
{
    CapturingHooks hooks;
    hooks.uninstall();
    CapturingHooks::allowance() = 0;
    // With no logger and no allowance, both a direct log and an event throw MissingApplication.
    EXPECT_THROW(YARVO_LOG(1, "x"), Yarvo::Exceptions::MissingApplication);
    EXPECT_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }), Yarvo::Exceptions::MissingApplication);
    CapturingHooks::allowance() = 1;
    EXPECT_NO_THROW(YARVO_LOG(1, "x"));
    EXPECT_NO_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }));
    // The hooks were uninstalled, so even the allowed calls reach nothing and no lines are
    // recorded.
    EXPECT_TRUE(hooks.lines.empty());
}

namespace
{
    struct RecordedLine
    {
        int level = 0;
        std::string file;
        int line = 0;
        std::string message;
    };

    // Keeps only the last call to each of log and forward, so a test can see which entry point was
    // reached and with which arguments.
    struct Recorder : Yarvo::Log::Logger
    {
        void log(int l, const char *f, int n, const std::string &m) override
        {
            logged = { l, f, n, m };
        }
        void forward(int l, const char *f, int n, const std::string &m) override
        {
            forwarded = { l, f, n, m };
        }
        std::optional<RecordedLine> logged;
        std::optional<RecordedLine> forwarded;
    };
} // namespace

TEST(Hooks, LoggerReceivesArgumentsUnchanged)
{
    // A direct log reaches log, a forwarded line reaches forward; neither reaches the other.
    struct Case
    {
        // Each case holds the entry point under test, the Recorder member it must fill, and the
        // member it must leave empty.
        void (*call)(int, const char *, int, const std::string &);
        std::optional<RecordedLine> Recorder::*received;
        std::optional<RecordedLine> Recorder::*untouched;
    };
    for(const Case &c : { Case{ &Yarvo::Log::logMessage, &Recorder::logged, &Recorder::forwarded },
                          Case{ &Yarvo::Log::forwardToLogger, &Recorder::forwarded, &Recorder::logged } })
    {
        Recorder recorder;
        CapturingHooks restore;
        // loggerPtr is set after restore is constructed, so the recorder is the logger in place
        // when the call runs.
        Yarvo::Log::loggerPtr = &recorder;
        c.call(4, "source.cpp", 17, "text");
        const std::optional<RecordedLine> &line = recorder.*c.received;
        ASSERT_TRUE(line);
        EXPECT_EQ(line->level, 4);
        EXPECT_EQ(line->file, "source.cpp");
        EXPECT_EQ(line->line, 17);
        EXPECT_EQ(line->message, "text");
        EXPECT_FALSE(recorder.*c.untouched);
    }
}

TEST(Hooks, ForwardedLineWithoutLoggerIsDroppedWithoutAllowance)
{
    CapturingHooks hooks;
    hooks.uninstall();
    CapturingHooks::allowance() = 0;
    // Unlike a direct log, a forwarded line with no logger and no allowance is dropped without
    // throwing.
    EXPECT_NO_THROW(Yarvo::Log::forwardToLogger(2, "elsewhere.cpp", 9, "dropped"));
}

TEST(Hooks, ExceptionWithoutHooksIsBuiltSilently)
{
    CapturingHooks hooks;
    hooks.uninstall();
    CapturingHooks::allowance() = 0;
    // Even with no hooks and no allowance, building a plain Exception neither throws nor changes
    // its message.
    EXPECT_STREQ(Yarvo::Exception{ "m" }.what(), "m");
}

TEST(Hooks, BuildingAnExceptionLogsOnceAndEmitsOneEvent)
{
    CapturingHooks hooks;
    // The exception is only constructed, never thrown: construction alone logs the line and emits
    // the event.
    Yarvo::Exceptions::Runtime{ "failed" };
    ASSERT_EQ(hooks.lines.size(), 1u);
    EXPECT_EQ(hooks.lines[0].level, 3);
    EXPECT_EQ(hooks.lines[0].message, "Creating exception with message: failed");
    EXPECT_EQ(hooks.lines[0].source, "Exception");
    ASSERT_EQ(hooks.events.size(), 1u);
    EXPECT_EQ(hooks.events[0].name, "exception.created");
    ASSERT_TRUE(hooks.events[0].attributes);
    // The what attribute holds a Scalar variant, and its alternative is the message string.
    const auto &what = std::get<Yarvo::Events::Scalar>(hooks.events[0].attributes->at("what").value);
    EXPECT_EQ(std::get<std::string>(what), "failed");
}

namespace
{
    enum class HookState
    {
        installed,
        absentButAllowed,
        absent
    };

    // linesPerCall is the expected count of both captured lines and captured events after each
    // group of calls.
    struct HookStateCase
    {
        const char *name;
        HookState state;
        bool directCallsThrow;
        std::size_t linesPerCall;
    };
} // namespace

TEST(Hooks, DirectCallsAndExceptionsInEachHookState)
{
    const std::vector<HookStateCase> cases{
        { "installed", HookState::installed, false, 1 },
        { "absent, allowed", HookState::absentButAllowed, false, 0 },
        { "absent", HookState::absent, true, 0 },
    };
    for(const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        CapturingHooks hooks;
        // Allowance is 1 only in the absent-but-allowed case. The installed case runs with 0 to
        // show that installed hooks need no allowance.
        CapturingHooks::allowance() = c.state == HookState::absentButAllowed ? 1 : 0;
        if(c.state != HookState::installed)
        {
            hooks.uninstall();
        }
        if(c.directCallsThrow)
        {
            EXPECT_THROW(YARVO_LOG(1, "x"), Yarvo::Exceptions::MissingApplication);
            EXPECT_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }), Yarvo::Exceptions::MissingApplication);
            // Unlike the IO exception below, building an Internal exception with no hooks and no
            // allowance throws MissingApplication.
            EXPECT_THROW(Yarvo::Exceptions::Internal{ "broken" }, Yarvo::Exceptions::MissingApplication);
        }
        else
        {
            EXPECT_NO_THROW(YARVO_LOG(1, "x"));
            EXPECT_NO_THROW(Yarvo::Events::emitEvent({ "e", {}, {} }));
        }
        EXPECT_EQ(hooks.lines.size(), c.linesPerCall);
        EXPECT_EQ(hooks.events.size(), c.linesPerCall);
        // Cleared so that the counts after building the IO exception cover only that construction.
        hooks.lines.clear();
        hooks.events.clear();
        // Building an IO exception throws in none of the three states, and it logs and emits only
        // when hooks are installed.
        EXPECT_NO_THROW(Yarvo::Exceptions::IO{ "built" });
        EXPECT_EQ(hooks.lines.size(), c.linesPerCall);
        EXPECT_EQ(hooks.events.size(), c.linesPerCall);
    }
}

TEST(Hooks, EveryExceptionClassLogsOnceAtLevelThreeAndEmitsOneEvent)
{
    enum class Probe
    {
        zero
    };
    // Probe has only the enumerator zero, so casting 3 gives a value outside the enumeration for
    // EnumOutOfRange to report.
    const std::vector<std::function<void()>> builders{
        [] { Yarvo::Exceptions::ArgumentOutOfRange{ Yarvo::Detail::ArgumentContext{ "value", "x" }, 0u, 1u }; },
        [] { Yarvo::Exceptions::ArgumentEmpty{ "key" }; },
        [] { Yarvo::Exceptions::EnumOutOfRange{ static_cast<Probe>(3) }; },
        [] { Yarvo::Exceptions::MissingApplication{}; },
        [] { Yarvo::Exceptions::InvalidVersion{ "yaml serializer", "2", "1" }; },
        [] { Yarvo::Exceptions::IO{ "io" }; },
    };
    for(const auto &build : builders)
    {
        // Fresh hooks for each builder, so each count covers exactly one construction, including
        // that of MissingApplication itself.
        CapturingHooks hooks;
        build();
        ASSERT_EQ(hooks.lines.size(), 1u);
        EXPECT_EQ(hooks.lines[0].level, 3);
        ASSERT_EQ(hooks.events.size(), 1u);
        EXPECT_EQ(hooks.events[0].name, "exception.created");
    }
}

// Run under -DYARVO_SANITIZE=thread: the SDK swaps its hooks on one thread while others log.
TEST(Hooks, HooksMayBeSwappedWhileOtherThreadsLog)
{
    CapturingHooks first;
    CapturingHooks second;
    // Allowance 1 keeps the workers from throwing in rounds where the logger or the sink is null.
    CapturingHooks::allowance() = 1;
    std::atomic<bool> stop{ false };
    std::vector<std::thread> workers;
    for(int t = 0; t < 3; ++t)
    {
        // Each worker reads both hook pointers, through a log line and an exception construction,
        // until stop is set.
        workers.emplace_back([&stop] {
            while(!stop)
            {
                YARVO_LOG(1, "working");
                Yarvo::Exceptions::Runtime{ "built" };
            }
        });
    }
    for(int round = 0; round < 300; ++round)
    {
        // The logger cycles every three rounds and the sink every two, so every six rounds cover
        // all six pairings.
        Yarvo::Log::loggerPtr = round % 3 == 0 ? nullptr : round % 3 == 1 ? &first : &second;
        Yarvo::Events::eventSinkPtr = round % 2 == 0 ? &first : nullptr;
        std::this_thread::yield();
    }
    stop = true;
    // The workers are joined before first and second leave scope, so no thread reads a hook that
    // has already been destroyed.
    for(auto &worker : workers)
    {
        worker.join();
    }
    // second is declared last and so is destroyed first, which is why both pointers are left on
    // first.
    Yarvo::Log::loggerPtr = &first;
    Yarvo::Events::eventSinkPtr = &first;
}

namespace
{
    /// The dynamic symbol that the library defining the global exports for it, as the SDK library
    /// binds to it (the program's own reference may point at a copy).
    const ElfW(Sym) *exportedSymbol(const void *global)
    {
        Dl_info globalInfo{};
        Dl_info libraryInfo{};
        // The global's address yields its symbol name, and the address of an SDK function yields
        // the file of the SDK library.
        if(::dladdr(global, &globalInfo) == 0 || globalInfo.dli_sname == nullptr
           || ::dladdr(reinterpret_cast<void *>(&Yarvo::Log::isLoggerInstalled), &libraryInfo) == 0)
        {
            return nullptr;
        }
        // RTLD_NOLOAD returns a handle only if the library is already loaded, without loading it
        // again. The extra reference is released once dlsym has run.
        void *library = ::dlopen(libraryInfo.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
        if(library == nullptr)
        {
            return nullptr;
        }
        // Looks the name up through the SDK library's handle rather than through the program's own
        // reference.
        void *definition = ::dlsym(library, globalInfo.dli_sname);
        ::dlclose(library);
        Dl_info definitionInfo{};
        void *symbol = nullptr;
        // RTLD_DL_SYMENT makes dladdr1 return the ELF symbol table entry of the definition, which
        // holds its binding, type and size.
        if(definition == nullptr || ::dladdr1(definition, &definitionInfo, &symbol, RTLD_DL_SYMENT) == 0)
        {
            return nullptr;
        }
        return static_cast<const ElfW(Sym) *>(symbol);
    }
} // namespace

// The SDK library binds to these globals by name, as weak eight-byte objects, whatever the
// program's own compiler makes of the types.
TEST(Hooks, GlobalsAreExportedAsWeakEightByteObjects)
{
    // The names appear only in failure messages; each symbol is found from its address.
    const std::pair<const char *, const void *> globals[] = {
        { "loggerPtr", &Yarvo::Log::loggerPtr },
        { "eventSinkPtr", &Yarvo::Events::eventSinkPtr },
        { "allowMissingCriticalInfrastructureCount",
          &Yarvo::Detail::MissingCriticalInfrastructureAllower::allowMissingCriticalInfrastructureCount },
    };
    for(const auto &[name, global] : globals)
    {
        const ElfW(Sym) *symbol = exportedSymbol(global);
        ASSERT_NE(symbol, nullptr) << name;
        // The binding and the type are both packed into st_info, and the ELF64 macros extract each
        // one.
        EXPECT_EQ(ELF64_ST_BIND(symbol->st_info), STB_WEAK) << name;
        EXPECT_EQ(ELF64_ST_TYPE(symbol->st_info), STT_OBJECT) << name;
        EXPECT_EQ(symbol->st_size, 8U) << name;
    }
}
