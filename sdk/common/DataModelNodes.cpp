/*
 * Text conversions and errors for the leaf templates: numbers are formatted for toString, yes/no
 * words and enumerator names parsed for setFromString, and each throw helper builds its exception.
 */
#include "sdk/common/DataModelGroup.h"
#include "sdk/common/DataModelLeaves.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Yarvo::Detail
{
    std::string formatLeafValue(std::uint32_t value)
    {
        return std::to_string(value);
    }

    std::string formatLeafValue(std::uint64_t value)
    {
        return std::to_string(value);
    }

    std::string formatLeafValue(double value)
    {
        // Fixed notation with six decimals: 2.5 gives "2.500000", and 1e20 gives all its integer
        // digits.
        return fmt::format("{:f}", value);
    }

    bool parseYesNo(const std::string &text, const char *rootName, const char *leafName)
    {
        // Exact, case-sensitive match: "Yes" or "true" is refused.
        if(text == "yes")
        {
            return true;
        }
        if(text == "no")
        {
            return false;
        }
        throw Exceptions::ArgumentInvalid{ fmt::format("Value for {}::{} is not in range [yes, no]", rootName, leafName),
                                           ArgumentContext{ argumentName("value"), text } };
    }

    std::size_t parseEnumeratorName(const std::string &text,
                                    const char *const *names,
                                    std::size_t count,
                                    const char *rootName,
                                    const char *leafName)
    {
        // Linear scan; the index returned is the position in valueNames, which the enumeration
        // leaf builds from the same Values list as ValueType, so it equals the enumerator's
        // number.
        for(std::size_t index = 0; index < count; ++index)
        {
            if(text == names[index])
            {
                return index;
            }
        }
        throw Exceptions::ArgumentInvalid{ fmt::format("Invalid value for {}::{}", rootName, leafName),
                                           ArgumentContext{ argumentName("value"), text } };
    }

    void throwInvalidEnumValue(const char *leafName, std::int32_t value)
    {
        // The doubled braces print literally: leaf Model with 7 gives "Invalid value: Model{ 7 }".
        throw std::invalid_argument{ fmt::format("Invalid value: {}{{ {} }}", leafName, value) };
    }

    void throwInvalidPath(const std::string &fullPath)
    {
        throw Exceptions::ArgumentInvalid{ "Invalid path", ArgumentContext{ argumentName("fullPath"), fullPath } };
    }

    void throwMissingValue(const char *leafName)
    {
        // Reached from OptionalEnumLeaf::value when the leaf is unset.
        throw Exceptions::Runtime{ std::string{ leafName } + " does not contain a value" };
    }
} // namespace Yarvo::Detail
