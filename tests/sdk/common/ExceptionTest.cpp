/*
 * Pins the exact text of the Yarvo exceptions and of toString on nested chains, plus the log lines
 * some exceptions write while they are built. Each helper builds a chain with
 * std::throw_with_nested inside nested try blocks and returns the rendered text. In that text each
 * deeper level is indented four more spaces after "+ ". A parameterized suite runs a table of
 * named cases, each pairing a function that makes the text with the string it must equal, under
 * capturing hooks. The logging tests read the captured level, message and source.
 */
#include "sdk/common/Exception.h"
#include "tests/support/CapturingHooks.h"

#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace Yarvo::DataModel
{
    // Declares FileFormat in Yarvo::DataModel with two enumerators, so EnumOutOfRange can be given
    // the value 7 and print the qualified type name.
    enum class FileFormat
    {
        yaml,
        binary
    };
}

namespace
{
    using namespace Yarvo::Exceptions;
    using Yarvo::Detail::ArgumentContext;

    // Throws Inner, rethrows it nested inside Outer from the handler, and renders the caught outer
    // exception.
    template<typename Outer, typename Inner>
    std::string nestedText(const std::string &outer, const std::string &inner)
    {
        try
        {
            try
            {
                throw Inner{ inner };
            }
            catch(...)
            {
                std::throw_with_nested(Outer{ outer });
            }
        }
        catch(const std::exception &e)
        {
            return Yarvo::toString(e);
        }
    }

    std::string threeLevelChain()
    {
        try
        {
            try
            {
                try
                {
                    throw IO{ "C" };
                }
                catch(...)
                {
                    // The middle level carries an ArgumentContext, which shows after its message
                    // as " { path: x }".
                    std::throw_with_nested(ArgumentInvalid{ "B", ArgumentContext{ "path", "x" } });
                }
            }
            catch(...)
            {
                std::throw_with_nested(Runtime{ "A" });
            }
        }
        catch(const std::exception &e)
        {
            return Yarvo::toString(e);
        }
    }

    std::string nestedInt()
    {
        try
        {
            try
            {
                // An int is not a std::exception, so the renderer has no message to show for that
                // level.
                throw 7;
            }
            catch(...)
            {
                std::throw_with_nested(Runtime{ "outer" });
            }
        }
        catch(const std::exception &e)
        {
            return Yarvo::toString(e);
        }
    }

    /// An outside exception without text: its what() gives null.
    struct Mute : std::exception
    {
        const char *what() const noexcept override
        {
            return nullptr;
        }
    };

    std::string muteInTheMiddle()
    {
        try
        {
            try
            {
                try
                {
                    throw IO{ "inner" };
                }
                catch(...)
                {
                    // The middle level's null what() renders as empty text, and the chain still
                    // goes on to the inner IO.
                    std::throw_with_nested(Mute{});
                }
            }
            catch(...)
            {
                std::throw_with_nested(Runtime{ "outer" });
            }
        }
        catch(const std::exception &e)
        {
            return Yarvo::toString(e);
        }
    }

    // std::nested_exception's constructor captures the current exception; built outside any
    // handler it holds none, and toString reports that in place of a nested text.
    struct EmptyNested : std::runtime_error, std::nested_exception
    {
        EmptyNested()
            : std::runtime_error{ "lonely" }
        {}
    };

    struct Unprintable
    {};
    // The stream operator throws, so an ArgumentContext built from this value must catch the
    // failure and report it as its value text.
    [[maybe_unused]] std::ostream &operator<<(std::ostream &, const Unprintable &)
    {
        throw std::runtime_error{ "no text" };
    }

    // One table row: name labels the case in test names and output, make produces the text, and
    // expected is the exact string it must equal.
    struct TextCase
    {
        const char *name;
        std::function<std::string()> make;
        std::string expected;
    };

    // gtest calls PrintTo to show a parameter; printing only the name keeps failure output
    // readable instead of a byte dump of the struct.
    void PrintTo(const TextCase &c, std::ostream *os)
    {
        *os << c.name;
    }

    class ExceptionText : public testing::TestWithParam<TextCase>
    {};

    TEST_P(ExceptionText, ReadsExactly)
    {
        // The hooks are installed because some rows, such as emptyName, log while their text is
        // built.
        YarvoTest::CapturingHooks hooks;
        EXPECT_EQ(GetParam().make(), GetParam().expected);
    }

    // The last argument makes each row's name the test-name suffix, so names must stay unique and
    // be valid identifiers.
    INSTANTIATE_TEST_SUITE_P(
        Table,
        ExceptionText,
        testing::Values(
            TextCase{ "plainStd", [] { return Yarvo::toString(std::runtime_error{ "x" }); }, "x" },
            TextCase{ "nestedTwo", [] { return nestedText<Runtime, IO>("a", "b"); }, "a\n    + b" },
            TextCase{ "nestedThree", threeLevelChain, "A\n    + B { path: x }\n        + C" },
            TextCase{ "nestedNull",
                      [] { return Yarvo::toString(EmptyNested{}); },
                      "lonely\n    + nested_exception without nested exception" },
            TextCase{ "nestedUnknown", nestedInt, "outer\n    + Exception of unknown type (no message)" },
            TextCase{ "nestedWithoutText", muteInTheMiddle, "outer\n    + \n        + inner" },
            TextCase{ "empty", [] { return std::string{ ArgumentEmpty{ "symmetricKey" }.what() }; },
                      "Invalid parameter value { symmetricKey: empty }" },
            TextCase{ "nullPtr", [] { return std::string{ ArgumentNullPtr{ "camera" }.what() }; },
                      "Invalid parameter value { camera: nullptr }" },
            TextCase{ "outOfRange32",
                      [] {
                          // The context value is one more than the upper bound; the bounds
                          // themselves are printed as numbers.
                          return std::string{
                              ArgumentOutOfRange{ ArgumentContext{ "value", "4294967296" }, 0u, 4294967295u }.what()
                          };
                      },
                      "Value out of range [0, 4294967295] { value: 4294967296 }" },
            TextCase{ "outOfRangeDouble",
                      [] {
                          // The double bounds print with the stream's default six significant
                          // digits, giving 2.22507e-308 and 1.79769e+308.
                          return std::string{ ArgumentOutOfRange{ ArgumentContext{ "value", "1e400" },
                                                                  std::numeric_limits<double>::min(),
                                                                  std::numeric_limits<double>::max() }
                                                  .what() };
                      },
                      "Value out of range [2.22507e-308, 1.79769e+308] { value: 1e400 }" },
            TextCase{ "enum",
                      [] { return std::string{ EnumOutOfRange{ static_cast<Yarvo::DataModel::FileFormat>(7) }.what() }; },
                      "Invalid enum value: Yarvo::DataModel::FileFormat: 7" },
            TextCase{ "versionExtra",
                      [] {
                          // The fourth argument is appended after the version sentence; without
                          // it, as in versionPlain, the text ends at the required version.
                          return std::string{ InvalidVersion{ "binary serializer", "2", "1 or older",
                                                              "To read this data, a newer version of the software is "
                                                              "required." }
                                                  .what() };
                      },
                      "Invalid binary serializer version. Found version 2, required version is 1 or older. To read "
                      "this data, a newer version of the software is required." },
            TextCase{ "versionPlain", [] { return std::string{ InvalidVersion{ "document", "9", "4" }.what() }; },
                      "Invalid document version. Found version 9, required version is 4." },
            TextCase{ "missingApplication", [] { return std::string{ MissingApplication{}.what() }; },
                      "The requested operation is not available without an instance of Yarvo::Application" },
            TextCase{ "contextPath",
                      [] { return ArgumentContext{ "file", boost::filesystem::path{ "a.txt" } }.toString(); },
                      "file: \"a.txt\"" },
            TextCase{ "contextPathEscapes",
                      [] { return ArgumentContext{ "file", boost::filesystem::path{ "a\"&b" } }.toString(); },
                      "file: \"a&\"&&b\"" },
            TextCase{ "contextNull", [] { return ArgumentContext{ "p", nullptr }.toString(); }, "p: nullptr" },
            TextCase{ "contextBool", [] { return ArgumentContext{ "b", true }.toString(); }, "b: true" },
            TextCase{ "contextMissingValue", [] { return ArgumentContext{ "reason", std::nullopt }.toString(); },
                      "reason: N/A" },
            TextCase{ "contextOfContext",
                      [] { return ArgumentContext{ "outer", ArgumentContext{ "inner", 1 } }.toString(); },
                      "outer: inner: 1" },
            TextCase{ "contextUnprintable", [] { return ArgumentContext{ "u", Unprintable{} }.toString(); },
                      "u: Failed to serialize value: no text" },
            TextCase{ "emptyName",
                      [] { return ArgumentContext{ Yarvo::Detail::argumentName(""), 5 }.toString(); },
                      "N/A: 5" }),
        [](const testing::TestParamInfo<TextCase> &info) { return info.param.name; });

    TEST(ExceptionLogging, InternalAndNotImplementedLogBugLines)
    {
        YarvoTest::CapturingHooks hooks;
        // Constructing NotImplemented alone writes two level-4 lines from source
        // InternalExceptions: a BUG line, then one carrying the constructor's argument. Lines at
        // other levels are ignored by the filter below.
        const NotImplemented notImplemented{ "YARVO-5024" };
        EXPECT_STREQ(notImplemented.what(), "Not implemented");
        std::vector<std::string> level4;
        for(const auto &line : hooks.lines)
        {
            if(line.level == 4)
            {
                level4.push_back(line.message);
                EXPECT_EQ(line.source, "InternalExceptions") << line.message;
            }
        }
        EXPECT_EQ(level4, (std::vector<std::string>{ "BUG: Not implemented", "NOT IMPLEMENTED: YARVO-5024" }));
    }

    TEST(ExceptionLogging, EmptyArgumentNameIsLoggedAtLevel3)
    {
        YarvoTest::CapturingHooks hooks;
        // An empty name becomes N/A, as the emptyName row shows, and is logged exactly once at
        // level 3.
        Yarvo::Detail::argumentName("");
        ASSERT_EQ(hooks.lines.size(), 1u);
        EXPECT_EQ(hooks.lines[0].level, 3);
        EXPECT_EQ(hooks.lines[0].message, "Empty argument name");
        EXPECT_EQ(hooks.lines[0].source, "InternalExceptions");
    }

    TEST(ExceptionLogging, InternalWithoutHooksOrAllowanceIsRefused)
    {
        YarvoTest::CapturingHooks hooks;
        // With the hooks removed and the allowance set to zero, building an Internal exception is
        // itself refused with MissingApplication.
        hooks.uninstall();
        YarvoTest::CapturingHooks::allowance() = 0;
        EXPECT_THROW(Internal{ "broken" }, MissingApplication);
    }
} // namespace
