/*
 * Tests Yarvo::Detail::fromString for 32- and 64-bit unsigned integers and for doubles. A table
 * runs each input through a parser that prints either the value or, on ArgumentOutOfRange, the
 * exception text, and compares the result with an expected text built by refusal. Further tests
 * check the nested standard exception, the overload that takes explicit bounds, and that errno
 * survives a successful parse. The last test compares the core library version string.
 */
#include "sdk/common/CoreLibraryVersion.h"
#include "sdk/common/Exception.h"
#include "sdk/common/FromString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
    using Yarvo::Detail::fromString;

    // Each constant is a type's range as the refusal text names it. For double the lower bound is
    // the smallest normal value, so a subnormal input such as 1e-310 is refused.
    const std::string u32Range = "Value out of range [0, 4294967295]";
    const std::string u64Range = "Value out of range [0, 18446744073709551615]";
    const std::string doubleRange = "Value out of range [2.22507e-308, 1.79769e+308]";

    /// The parsed value as text, or the exception text of the refusal.
    struct ParseCase
    {
        std::string input;
        std::function<std::string(const std::string &)> parse;
        std::string expected;
    };

    template<typename T>
    std::function<std::string(const std::string &)> parser()
    {
        // Only ArgumentOutOfRange is caught, so any other exception escapes the lambda and fails
        // the test instead of producing a comparable text.
        return [](const std::string &text) -> std::string {
            try
            {
                std::ostringstream stream;
                // The stream's default precision is six significant digits, so
                // 2.2250738585072014e-308 prints as 2.22507e-308.
                stream << fromString<T>(text);
                return stream.str();
            }
            catch(const Yarvo::Exceptions::ArgumentOutOfRange &e)
            {
                return "error: " + Yarvo::toString(e);
            }
        };
    }

    // Builds the expected refusal: the range text, then the input in braces, then, when nested is
    // given, a second line naming the conversion that failed. A null nested marks a value that
    // stoull accepted but the range check refused.
    std::string refusal(const std::string &range, const std::string &input, const char *nested)
    {
        return "error: " + range + " { value: " + input + " }" + (nested ? std::string{ "\n    + " } + nested : "");
    }
} // namespace

TEST(FromString, Table)
{
    const auto u32 = parser<std::uint32_t>();
    const auto u64 = parser<std::uint64_t>();
    const auto dbl = parser<double>();
    // Both integer types parse with stoull and then check the range. 4294967296 passes stoull but
    // exceeds the 32-bit bound, so its refusal has no nested line, while 18446744073709551616
    // fails inside stoull for both types. stoull accepts -1 and wraps it to the 64-bit maximum,
    // which the 32-bit range then refuses. Leading spaces and trailing text are ignored, and stod
    // reads 0x10 as 16.
    const std::vector<ParseCase> cases{
        { "42", u32, "42" },
        { "42", u64, "42" },
        { "42", dbl, "42" },
        { " 42abc", u32, "42" },
        { " 42abc", u64, "42" },
        { " 42abc", dbl, "42" },
        { "abc", u32, refusal(u32Range, "abc", "stoull") },
        { "abc", u64, refusal(u64Range, "abc", "stoull") },
        { "abc", dbl, refusal(doubleRange, "abc", "stod") },
        { "", u32, refusal(u32Range, "", "stoull") },
        { "", dbl, refusal(doubleRange, "", "stod") },
        { "4294967295", u32, "4294967295" },
        { "4294967296", u32, refusal(u32Range, "4294967296", nullptr) },
        { "18446744073709551615", u64, "18446744073709551615" },
        { "18446744073709551616", u64, refusal(u64Range, "18446744073709551616", "stoull") },
        { "18446744073709551616", u32, refusal(u32Range, "18446744073709551616", "stoull") },
        { "-1", u64, "18446744073709551615" },
        { "-1", u32, refusal(u32Range, "-1", nullptr) },
        { "-12.5", dbl, "-12.5" },
        { "0", dbl, "0" },
        { "1e400", dbl, refusal(doubleRange, "1e400", "stod") },
        { "1e-400", dbl, refusal(doubleRange, "1e-400", "stod") },
        { "1e-310", dbl, refusal(doubleRange, "1e-310", "stod") },
        { "4.9e-324", dbl, refusal(doubleRange, "4.9e-324", "stod") },
        { "2.2250738585072014e-308", dbl, "2.22507e-308" },
        { "0x10", dbl, "16" },
    };
    for(const auto &c : cases)
    {
        EXPECT_EQ(c.parse(c.input), c.expected) << "input '" << c.input << "'";
    }
}

TEST(FromString, NestedExceptionIsTheStandardOne)
{
    try
    {
        fromString<std::uint64_t>("x");
        FAIL() << "accepted x";
    }
    catch(const Yarvo::Exceptions::ArgumentOutOfRange &e)
    {
        // The refusal carries the standard exception nested inside it, so it also derives from
        // std::nested_exception.
        const auto *nested = dynamic_cast<const std::nested_exception *>(&e);
        ASSERT_NE(nested, nullptr);
        EXPECT_THROW(nested->rethrow_nested(), std::invalid_argument);
    }
}

TEST(FromString, SixtyFourBitFormNamesTheGivenBounds)
{
    EXPECT_EQ(fromString<std::uint64_t>("7", 1, 9), 7u);
    try
    {
        fromString<std::uint64_t>("x", 1, 9);
        FAIL() << "accepted x";
    }
    catch(const Yarvo::Exceptions::ArgumentOutOfRange &e)
    {
        // The text names the bounds passed in, not the full range of the type.
        EXPECT_EQ(Yarvo::toString(e), "Value out of range [1, 9] { value: x }\n    + stoull");
    }
}

TEST(FromString, ErrnoIsKeptOnSuccess)
{
    // errno is preset so the check shows that a successful parse leaves the caller's errno as it
    // was.
    errno = EDOM;
    EXPECT_EQ(fromString<std::uint32_t>("5"), 5u);
    EXPECT_EQ(errno, EDOM);
}

TEST(CoreLibraryVersion, IsTheVersionOfTheBuild)
{
    EXPECT_EQ(Yarvo::Version::coreLibraryVersion(), "2.11.0+95829246-1");
}
