#pragma once

#include <botan/secmem.h>

#include <cstdint>
#include <string>
#include <vector>

// Text forms of byte strings: standard Base64 with padding and upper-case hexadecimal; decoding
// ignores white space.
namespace Yarvo::Detail
{
    /// Runtime, nesting the cause, when the bytes cannot be encoded.
    std::string base64Encode(const std::vector<std::uint8_t> &bytes);

    /// ArgumentInvalid naming the text, nesting the cause, when it is no Base64.
    std::vector<std::uint8_t> base64Decode(const std::string &text);

    /// base64Decode for the text of a key: the bytes go to memory that is wiped when freed, and a
    /// failure names neither the text nor any part of it.
    Botan::secure_vector<std::uint8_t> base64DecodeSecret(const std::string &text);

    /// Runtime, nesting the cause, when the bytes cannot be encoded.
    std::string hexEncode(const std::vector<std::uint8_t> &bytes);

    /// Digits of either case; ArgumentInvalid naming the text, nesting the cause, otherwise.
    std::vector<std::uint8_t> hexDecode(const std::string &text);
} // namespace Yarvo::Detail
