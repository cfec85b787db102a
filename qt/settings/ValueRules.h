#pragma once

#include <cmath>
#include <type_traits>

namespace YarvoQt::Settings::ValueRules
{
    /// Whether storing next over current is a change; NaN always is, so writing NaN always signals.
    template<typename T>
    bool differs(T current, T next)
    {
        if constexpr(std::is_floating_point_v<T>)
        {
            return !(current == next) || std::isnan(current) || std::isnan(next);
        }
        else
        {
            return current != next;
        }
    }

    /// Inclusive bounds; NaN is never within them.
    template<typename T>
    bool withinBounds(T value, T minimum, T maximum)
    {
        return minimum <= value && value <= maximum;
    }

    /// Stores next and reports whether that was a change.
    template<typename T>
    bool store(T &current, T next)
    {
        if(!differs(current, next))
        {
            return false;
        }
        current = next;
        return true;
    }
} // namespace YarvoQt::Settings::ValueRules
