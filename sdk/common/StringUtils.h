#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-wise text helpers with the C library's character classes of the "C" locale.
namespace Yarvo::Detail
{
    std::string toLower(const std::string &text);
    std::string toUpper(std::string_view text);

    /// CameraInfo gives camera_info, IPV4Address ip_v4_address, XMLData xml_data.
    std::string toSnakeCase(std::string_view text);

    /// FirmwareVersion gives "Firmware version".
    std::string toSentenceCase(std::string_view text);

    bool contains(const std::string &text, std::string_view part);

    /// Every byte that is no letter or digit becomes a blank.
    std::string replaceNonAlphanumeric(std::string_view text);

    std::string trim(std::string_view text);

    /// The bytes of a character buffer without its last byte when that one is a NUL.
    std::string stringFromBuffer(std::string_view buffer);

    /// The prefix before every line of the text, also after a final line feed.
    std::string prefixLines(std::string_view text, std::string_view prefix);

    /// The only character of a one-character text; ArgumentInvalid for any other length.
    char toChar(const std::string &text);

    /// Copies the source with its NUL into a buffer of the given size; refuses, writing nothing,
    /// when it does not fit.
    void copyToBuffer(char *destination, std::size_t destinationSize, const std::string &source);
} // namespace Yarvo::Detail
