/*
 * Constructors for the assistant's parameters that throw on values outside their allowed set, so
 * no such object can hold one.
 */
#include <Yarvo/CaptureAssistant.h>

#include <fmt/format.h>

#include <stdexcept>

namespace Yarvo::CaptureAssistant
{
    using Parameters = SuggestSettingsParameters;

    Parameters::AmbientLightFrequency::AmbientLightFrequency(ValueType value)
        : m_value{ value }
    {
        // Only values from 0 up to hz60 pass, as plain integers.
        const auto number = static_cast<int>(value);
        if(number < 0 || number > static_cast<int>(ValueType::hz60))
        {
            // The doubled braces print literal braces, so a value of 7 gives "Invalid value: "
            // followed by the name and "{ 7 }".
            throw std::invalid_argument{ fmt::format("Invalid value: {}{{ {} }}", name, number) };
        }
    }

    Parameters::MaxCaptureTime::MaxCaptureTime(ValueType value)
        : m_value{ value }
    {
        // Both bounds are inclusive: minimum and maximum themselves are accepted.
        if(value < minimum || value > maximum)
        {
            throw std::out_of_range{ fmt::format(
                "{}{{ {} }} is not in range [{}, {}]", name, value.count(), minimum.count(), maximum.count()) };
        }
    }
} // namespace Yarvo::CaptureAssistant
