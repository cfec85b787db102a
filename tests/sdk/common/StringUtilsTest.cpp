/*
 * Checks the string helpers against fixed inputs and outputs. Most cases sit in one table of
 * TextCase rows that a single loop runs; contains, toChar and copyToBuffer get their own checks
 * because they return other types or throw. The exception tests compare the whole what() text, so
 * any change to those messages must be made here too.
 */
#include "sdk/common/Exception.h"
#include "sdk/common/StringUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::Detail;

    // One table row. The helper under test is wrapped in a std::function so that helpers with
    // extra or defaulted parameters fit one string-to-string shape; function is only the label
    // printed on failure.
    struct TextCase
    {
        const char *function;
        std::function<std::string(const std::string &)> apply;
        std::string input;
        std::string expected;
    };
} // namespace

TEST(StringUtils, TextTransformations)
{
    const auto snake = [](const std::string &t) { return toSnakeCase(t); };
    const auto sentence = [](const std::string &t) { return toSentenceCase(t); };
    const auto trimmed = [](const std::string &t) { return trim(t); };
    const auto prefixed = [](const std::string &t) { return prefixLines(t, "> "); };
    // In this table, toLower and toUpper change only ASCII letters, leaving the UTF-8 bytes of Ä
    // and the byte 0xff as they are. toSnakeCase splits a run of capitals before its last letter
    // when a lowercase letter follows, so XMLData gives xml_data. replaceNonAlphanumeric turns
    // each non-alphanumeric byte, the lone non-ASCII one included, into one space. prefixLines
    // also prefixes the empty line after a final newline. stringFromBuffer drops one trailing NUL,
    // as the four-byte input shows.
    const std::vector<TextCase> cases{
        { "toLower", toLower, "AbC-Ä1", "abc-Ä1" },
        { "toUpper", [](const std::string &t) { return toUpper(t); }, "aBc\xff", "ABC\xff" },
        { "toSnakeCase", snake, "CameraInfo", "camera_info" },
        { "toSnakeCase", snake, "IPV4Address", "ip_v4_address" },
        { "toSnakeCase", snake, "XMLData", "xml_data" },
        { "toSnakeCase", snake, "A", "a" },
        { "toSnakeCase", snake, "ABC", "abc" },
        { "toSnakeCase", snake, "aB", "a_b" },
        { "toSnakeCase", snake, "", "" },
        { "toSentenceCase", sentence, "FirmwareVersion", "Firmware version" },
        { "toSentenceCase", sentence, "x", "X" },
        { "toSentenceCase", sentence, "", "" },
        { "replaceNonAlphanumeric", [](const std::string &t) { return replaceNonAlphanumeric(t); }, "a-b_c.1\xe9", "a b c 1 " },
        { "trim", trimmed, "  a b  ", "a b" },
        { "trim", trimmed, "   ", "" },
        { "trim", trimmed, "\t\n\v\f\rx\r\n", "x" },
        { "prefixLines", prefixed, "one", "> one" },
        { "prefixLines", prefixed, "one\ntwo\n", "> one\n> two\n> " },
        { "stringFromBuffer", [](const std::string &t) { return stringFromBuffer(t); }, std::string("ab\0\0", 4), std::string("ab\0", 3) },
        { "stringFromBuffer", [](const std::string &t) { return stringFromBuffer(t); }, "ab", "ab" },
    };
    for(const auto &c : cases)
    {
        // The label and input are streamed on failure, so a failing row names its helper and its
        // text.
        EXPECT_EQ(c.apply(c.input), c.expected) << c.function << "('" << c.input << "')";
    }
    EXPECT_TRUE(contains("camera", "mer"));
    // An empty needle counts as contained, and the match is case-sensitive.
    EXPECT_TRUE(contains("camera", ""));
    EXPECT_FALSE(contains("camera", "Mer"));
}

TEST(StringUtils, ToCharTakesExactlyOneCharacter)
{
    EXPECT_EQ(toChar("x"), 'x');
    // Both the empty and the two-character text are refused, and the message embeds the text as
    // given, so the empty case ends in 'string:  }'.
    for(const std::string text : { "", "ab" })
    {
        try
        {
            toChar(text);
            FAIL() << "accepted '" << text << "'";
        }
        catch(const Yarvo::Exceptions::ArgumentInvalid &e)
        {
            EXPECT_EQ(std::string{ e.what() }, "Cannot convert string to char { string: " + text + " }");
        }
    }
}

TEST(StringUtils, CopyToBufferRefusesWhatDoesNotFitAndWritesNothing)
{
    std::array<char, 4> buffer{ 'q', 'q', 'q', 'q' };
    // A buffer of size 4 holds the three characters plus the terminator, so
    // std::string(buffer.data()) can read it back.
    copyToBuffer(buffer.data(), buffer.size(), "abc");
    EXPECT_EQ(std::string(buffer.data()), "abc");

    std::array<char, 3> small{ 'q', 'q', 'q' };
    try
    {
        copyToBuffer(small.data(), small.size(), "abc");
        FAIL() << "copied past the buffer";
    }
    catch(const Yarvo::Exceptions::ArgumentOutOfRange &e)
    {
        // The message gives the range as [0, buffer size]; with size 3 there is no room for the
        // terminator of a 3-character source.
        EXPECT_EQ(std::string{ e.what() }, "Value out of range [0, 3] { source: abc }");
    }
    // All three bytes are read without a terminator to show that the refused copy wrote nothing.
    EXPECT_EQ(std::string(small.data(), small.size()), "qqq");
}
