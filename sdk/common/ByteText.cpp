/*
 * Converts bytes to and from Base64 and hexadecimal text through Botan. Two local helpers catch
 * any library failure: encoding rethrows it as the nested cause of a Runtime error, and decoding
 * as the nested cause of an ArgumentInvalid that names the text and quotes it. The secret decoder
 * handles its own failure separately.
 */
#include "sdk/common/ByteText.h"

#include "sdk/common/Exception.h"

#include <botan/base64.h>
#include <botan/hex.h>

#include <exception>

namespace Yarvo::Detail
{
    namespace
    {
        constexpr const char *notBase64Text = "The specified text could not be base-64 decoded.";

        template<typename Encode>
        std::string encode(Encode encodeBytes, const char *failure)
        {
            try
            {
                return encodeBytes();
            }
            catch(...)
            {
                std::throw_with_nested(Exceptions::Runtime{ failure });
            }
        }

        template<typename Decode>
        auto decode(Decode decodeText, const std::string &text, const char *failure)
        {
            try
            {
                // decodeText runs inside the try, so malformed text surfaces as ArgumentInvalid
                // rather than as the library's own exception.
                return decodeText();
            }
            catch(...)
            {
                std::throw_with_nested(Exceptions::ArgumentInvalid{ failure, ArgumentContext{ argumentName("text"), text } });
            }
        }
    } // namespace

    std::string base64Encode(const std::vector<std::uint8_t> &bytes)
    {
        return encode([&bytes] { return Botan::base64_encode(bytes); }, "Could not base-64 encode the specified bytes.");
    }

    std::vector<std::uint8_t> base64Decode(const std::string &text)
    {
        return decode(
            [&text] {
                // Botan returns wiping memory, and the bytes are copied into a plain vector for
                // ordinary callers.
                const Botan::secure_vector<std::uint8_t> bytes = Botan::base64_decode(text);
                return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
            },
            text,
            notBase64Text);
    }

    Botan::secure_vector<std::uint8_t> base64DecodeSecret(const std::string &text)
    {
        // The library's own message may quote a character of the text, so it is not nested here.
        try
        {
            // The result is returned in Botan's wiping vector without a copy into ordinary memory.
            return Botan::base64_decode(text);
        }
        catch(const std::exception &)
        {
            throw Exceptions::ArgumentInvalid{ notBase64Text, ArgumentContext{ argumentName("text"), "N/A" } };
        }
    }

    std::string hexEncode(const std::vector<std::uint8_t> &bytes)
    {
        // true asks Botan for upper-case digits.
        return encode([&bytes] { return Botan::hex_encode(bytes, true); }, "Could not hex encode the specified bytes.");
    }

    std::vector<std::uint8_t> hexDecode(const std::string &text)
    {
        // true makes Botan skip white space between digits.
        return decode([&text] { return Botan::hex_decode(text, true); }, text, "The specified text could not be hex decoded.");
    }
} // namespace Yarvo::Detail
