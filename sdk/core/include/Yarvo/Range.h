/*
 * A checked closed interval, used by settings leaves such as the box extents and the depth range
 * and by per-camera limits. The constructor enforces the invariant, and queries include both ends.
 */
#pragma once

#include <cmath>
#include <stdexcept>

namespace Yarvo
{
    /// A closed interval [min, max]; never inverted and never NaN.
    template<typename T>
    class Range
    {
    public:
        /// The one-value range [0, 0].
        Range() = default;

        Range(T min, T max)
            : m_min{ min }
            , m_max{ max }
        {
            // NaN is tested on its own because every comparison with it is false: Range(NaN, 1.0)
            // would pass the max < min test alone.
            if(isNaN(min) || isNaN(max) || max < min)
            {
                throw std::invalid_argument{ "Range is expected to have min <= max" };
            }
        }

        T min() const
        {
            return m_min;
        }

        T max() const
        {
            return m_max;
        }

        // Both ends are included: Range(1, 3) accepts 1 and 3. A NaN value is rejected because
        // both comparisons fail.
        bool isInRange(T value) const
        {
            return m_min <= value && value <= m_max;
        }

        friend bool operator==(const Range &a, const Range &b)
        {
            return a.m_min == b.m_min && a.m_max == b.m_max;
        }

        friend bool operator!=(const Range &a, const Range &b)
        {
            return !(a == b);
        }

    private:
        static bool isNaN(T value)
        {
            if constexpr(std::is_floating_point_v<T>)
            {
                return std::isnan(value);
            }
            return false;
        }

        T m_min{};
        T m_max{};
    };
} // namespace Yarvo
