#pragma once

#include <cstdint>
#include <string>

// Parsers for the data-model leaves. Each reads as std::stoull or std::stod do (leading blanks
// skipped, trailing text ignored) and raises only Yarvo::Exceptions::ArgumentOutOfRange, nested
// around the standard library's exception when the conversion itself failed.
namespace Yarvo::Detail
{
    template<typename T>
    T fromString(const std::string &text);

    /// The bounds are only named in the failure text; the 64-bit form is the only one that takes them.
    template<typename T>
    T fromString(const std::string &text, T minimum, T maximum);

    template<>
    std::uint32_t fromString<std::uint32_t>(const std::string &text);

    /// Names the full unsigned 64-bit range.
    template<>
    std::uint64_t fromString<std::uint64_t>(const std::string &text);

    template<>
    std::uint64_t fromString<std::uint64_t>(const std::string &text, std::uint64_t minimum, std::uint64_t maximum);

    /// Names the range from the smallest positive normal double to the largest double.
    template<>
    double fromString<double>(const std::string &text);
} // namespace Yarvo::Detail
