/*
 * Checks the hexadecimal and base-64 text codecs. The encoders give upper-case hex and padded
 * standard base-64, and the decoders accept either case and skip blanks and line breaks. A failed
 * decode must throw ArgumentInvalid with the offending text in the first line and the library's
 * cause nested below it. The secret decoder is the exception: it hides the text both in the
 * exception and in every captured log line.
 */
#include "sdk/common/ByteText.h"
#include "sdk/common/Exception.h"
#include "tests/support/CapturingHooks.h"
#include "tests/support/ThrownText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using namespace Yarvo::Detail;
    using YarvoTest::thrownText;

    const std::vector<std::uint8_t> zeroAFF{ 0x0A, 0xFF };

    /// The first line of an exception text, without its nested chain.
    std::string firstLine(const std::string &text)
    {
        // Cuts at the first line break; when there is none, find gives npos and substr returns the
        // whole text.
        return text.substr(0, text.find('\n'));
    }
} // namespace

TEST(ByteText, HexadecimalIsUpperCaseAndReadsEitherCaseAndBlanks)
{
    EXPECT_EQ(hexEncode(zeroAFF), "0AFF");
    EXPECT_EQ(hexEncode({}), "");
    for(const std::string text : { "0AFF", "0aff", "0a ff", "0a\nFf" })
    {
        EXPECT_EQ(hexDecode(text), zeroAFF) << text;
    }
}

TEST(ByteText, Base64IsStandardWithPaddingAndReadsBlanks)
{
    const std::vector<std::uint8_t> bytes{ 0xFB, 0xFF, 0x01, 0x02 };
    // 0xFB and 0xFF encode to '+' and '/', the standard alphabet rather than the URL-safe one, and
    // four bytes need two '=' of padding.
    EXPECT_EQ(base64Encode(bytes), "+/8BAg==");
    EXPECT_EQ(base64Decode("+/8BAg=="), bytes);
    EXPECT_EQ(base64Decode("+/8B\nAg =="), bytes);
    // The secret decoder returns Botan's secure_vector, which zeroes its memory when it is freed.
    EXPECT_EQ(base64DecodeSecret("+/8BAg=="), Botan::secure_vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(ByteText, TextThatDoesNotDecodeIsNamedWithItsCause)
{
    YarvoTest::CapturingHooks hooks;
    const std::string base64 = thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { base64Decode("%%%"); });
    EXPECT_EQ(firstLine(base64), "The specified text could not be base-64 decoded. { text: %%% }");
    EXPECT_NE(base64.find("\n    + "), std::string::npos) << base64;

    const std::string hex = thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { hexDecode("0G"); });
    EXPECT_EQ(firstLine(hex), "The specified text could not be hex decoded. { text: 0G }");
    EXPECT_NE(hex.find("\n    + "), std::string::npos) << hex;

    // Key text is never named, not even by the library's message about one of its characters.
    EXPECT_EQ(thrownText<Yarvo::Exceptions::ArgumentInvalid>([] { base64DecodeSecret("ab%cd"); }),
              "The specified text could not be base-64 decoded. { text: N/A }");
    for(const YarvoTest::LogLine &line : hooks.lines)
    {
        EXPECT_EQ(line.message.find("ab%cd"), std::string::npos) << line.message;
    }
}
