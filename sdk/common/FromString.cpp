/*
 * Converts text to numbers through the standard stoull and stod, with convertNamingRange turning
 * their failures into one Yarvo error type; the 32-bit parser reuses the 64-bit one and adds its
 * own bound check.
 */
#include "sdk/common/FromString.h"

#include "sdk/common/Exception.h"

#include <limits>
#include <stdexcept>

namespace Yarvo::Detail
{
    namespace
    {
        template<typename T, typename Convert>
        T convertNamingRange(const std::string &text, T minimum, T maximum, Convert convert)
        {
            try
            {
                return convert();
            }
            catch(const std::invalid_argument &)
            {
                // Example: "abc" makes stoull throw invalid_argument, which comes back as
                // ArgumentOutOfRange naming the bounds and the text, with the original nested
                // inside for toString to show.
                std::throw_with_nested(
                    Exceptions::ArgumentOutOfRange{ ArgumentContext{ argumentName("value"), text }, minimum, maximum });
            }
            catch(const std::out_of_range &)
            {
                std::throw_with_nested(
                    Exceptions::ArgumentOutOfRange{ ArgumentContext{ argumentName("value"), text }, minimum, maximum });
            }
        }
    } // namespace

    // Base 10 is fixed, so "0x10" reads as 0 and "010" as 10.
    template<>
    std::uint64_t fromString<std::uint64_t>(const std::string &text, std::uint64_t minimum, std::uint64_t maximum)
    {
        // std::stoull keeps errno as it found it unless the conversion fails.
        return convertNamingRange(text, minimum, maximum, [&text] { return std::stoull(text, nullptr, 10); });
    }

    template<>
    std::uint64_t fromString<std::uint64_t>(const std::string &text)
    {
        return fromString<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
    }

    template<>
    std::uint32_t fromString<std::uint32_t>(const std::string &text)
    {
        constexpr std::uint32_t maximum = std::numeric_limits<std::uint32_t>::max();
        const std::uint64_t value = fromString<std::uint64_t>(text, 0, maximum);
        // The 64-bit parse accepts anything up to 2^64-1, so this check does the bounding:
        // "4294967296" parses and then throws here, with no nested cause.
        if(value > maximum)
        {
            throw Exceptions::ArgumentOutOfRange{ ArgumentContext{ argumentName("value"), text }, 0u, maximum };
        }
        return static_cast<std::uint32_t>(value);
    }

    template<>
    double fromString<double>(const std::string &text)
    {
        return convertNamingRange(text,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  [&text] { return std::stod(text); });
    }
} // namespace Yarvo::Detail
