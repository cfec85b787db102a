/*
 * Wraps a T with a has-value flag. A default-constructed one is unset and holds a
 * value-initialized T, and value() throws std::runtime_error until a value has been given.
 */
#pragma once

#include <stdexcept>

namespace Yarvo::Detail
{
    /// The value of an optional data-model leaf: a has-value flag, then the value (0 while unset).
    template<typename T>
    class Optional
    {
    public:
        constexpr Optional() = default;

        constexpr explicit Optional(T value)
            : m_hasValue{ true }
            , m_value{ value }
        {}

        constexpr bool hasValue() const
        {
            return m_hasValue;
        }

        T value() const
        {
            if(!m_hasValue)
            {
                throw std::runtime_error{ "value() called on unset optional" };
            }
            return m_value;
        }

        // Assigning a fresh default object clears the flag and puts the stored value back to T{}.
        void reset()
        {
            *this = Optional{};
        }

        bool operator==(const Optional &other) const
        {
            // Stored values are compared only when both sides are set, so two unset optionals are
            // equal whatever they hold.
            return m_hasValue == other.m_hasValue && (!m_hasValue || m_value == other.m_value);
        }

        bool operator!=(const Optional &other) const
        {
            return !(*this == other);
        }

    private:
        bool m_hasValue = false;
        T m_value{};
    };
} // namespace Yarvo::Detail
