#pragma once

#include "sdk/common/DataModelOptional.h"
#include "sdk/common/Exception.h"
#include "sdk/common/FromString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// The leaf kinds of the data-model node classes. Each node class derives from one of them with
// itself as Derived and supplies the statics name, path, description and rootName (see
// DataModelNodes.h); enumeration leaves also supply ValueType and valueNames.
namespace Yarvo::Detail
{
    inline constexpr const char *notSetText = "__not_set__";

    std::string formatLeafValue(std::uint32_t value);
    std::string formatLeafValue(std::uint64_t value);
    /// Fixed notation with six decimals, as printf "%f".
    std::string formatLeafValue(double value);

    /// "yes" gives true, "no" false; anything else is refused naming "rootName::leafName".
    bool parseYesNo(const std::string &text, const char *rootName, const char *leafName);

    /// The index of the exactly equal name; anything else is refused naming "rootName::leafName".
    std::size_t parseEnumeratorName(const std::string &text,
                                    const char *const *names,
                                    std::size_t count,
                                    const char *rootName,
                                    const char *leafName);

    [[noreturn]] void throwInvalidEnumValue(const char *leafName, std::int32_t value);

    [[noreturn]] void throwMissingValue(const char *leafName);

    /// The check of an enumeration leaf's validating constructor: the value unchanged, or
    /// std::invalid_argument "Invalid value: Name{ value }" when it is no enumerator.
    template<typename Enum>
    constexpr Enum verifyEnumerator(Enum value, std::size_t count, const char *leafName)
    {
        if(static_cast<std::uint32_t>(value) >= count)
        {
            throwInvalidEnumValue(leafName, static_cast<std::int32_t>(value));
        }
        return value;
    }

    /// The name of an enumeration leaf's stored number; EnumOutOfRange for a number that names none.
    template<typename Leaf>
    std::string enumeratorName(std::int32_t number)
    {
        if(static_cast<std::uint32_t>(number) >= Leaf::valueNames.size())
        {
            throw Exceptions::EnumOutOfRange{ static_cast<typename Leaf::ValueType>(number) };
        }
        return Leaf::valueNames[static_cast<std::size_t>(number)];
    }

    /// The number of the enumerator named exactly by the text, through the leaf's validation.
    template<typename Leaf>
    std::int32_t parseEnumerator(const std::string &text)
    {
        const std::size_t index =
            parseEnumeratorName(text, Leaf::valueNames.data(), Leaf::valueNames.size(), Leaf::rootName, Leaf::name);
        return static_cast<std::int32_t>(Leaf::verifyValue(static_cast<typename Leaf::ValueType>(index)));
    }

    /// What every leaf kind shares: the stored value, nodeType and equality of stored values.
    template<typename Derived, typename Stored>
    class LeafNode
    {
    public:
        static constexpr std::int32_t nodeType = 2;
        /// Leaves declared with YARVO_DATAMODEL_SECRET_LEAF hide this with true.
        static constexpr bool isSecret = false;

        constexpr LeafNode() = default;

        constexpr explicit LeafNode(Stored value)
            : m_value{ std::move(value) }
        {}

        bool operator==(const Derived &other) const
        {
            return m_value == other.m_value;
        }

        bool operator!=(const Derived &other) const
        {
            return !(*this == other);
        }

    protected:
        Stored m_value{};
    };

    template<typename Derived>
    class StringLeaf : public LeafNode<Derived, std::string>
    {
    public:
        using LeafNode<Derived, std::string>::LeafNode;

        const std::string &value() const
        {
            return this->m_value;
        }

        std::string toString() const
        {
            return this->m_value;
        }

        void setFromString(const std::string &text)
        {
            this->m_value = text;
        }
    };

    template<typename Derived, typename Number>
    class NumberLeaf : public LeafNode<Derived, Number>
    {
    public:
        using LeafNode<Derived, Number>::LeafNode;

        Number value() const
        {
            return this->m_value;
        }

        std::string toString() const
        {
            return formatLeafValue(this->m_value);
        }

        void setFromString(const std::string &text)
        {
            this->m_value = fromString<Number>(text);
        }
    };

    template<typename Derived>
    using UInt32Leaf = NumberLeaf<Derived, std::uint32_t>;

    template<typename Derived>
    using UInt64Leaf = NumberLeaf<Derived, std::uint64_t>;

    template<typename Derived>
    using DoubleLeaf = NumberLeaf<Derived, double>;

    template<typename Derived>
    class BoolLeaf : public LeafNode<Derived, bool>
    {
    public:
        using LeafNode<Derived, bool>::LeafNode;

        static const Derived yes;
        static const Derived no;

        bool value() const
        {
            return this->m_value;
        }

        std::string toString() const
        {
            return this->m_value ? "yes" : "no";
        }

        void setFromString(const std::string &text)
        {
            this->m_value = parseYesNo(text, Derived::rootName, Derived::name);
        }
    };

    template<typename Derived>
    constexpr Derived BoolLeaf<Derived>::yes{ true };

    template<typename Derived>
    constexpr Derived BoolLeaf<Derived>::no{ false };

    /// The stored number is kept as the 32-bit integer of the enumeration: a number that names no
    /// enumerator can only come from a cast, and toString refuses it with EnumOutOfRange.
    template<typename Derived>
    class EnumLeaf : public LeafNode<Derived, std::int32_t>
    {
    public:
        using LeafNode<Derived, std::int32_t>::LeafNode;

        auto value() const
        {
            return static_cast<typename Derived::ValueType>(this->m_value);
        }

        std::string toString() const
        {
            return enumeratorName<Derived>(this->m_value);
        }

        void setFromString(const std::string &text)
        {
            this->m_value = parseEnumerator<Derived>(text);
        }
    };

    /// An enumeration leaf that may be unset ("__not_set__").
    template<typename Derived>
    class OptionalEnumLeaf : public LeafNode<Derived, Optional<std::int32_t>>
    {
    public:
        constexpr OptionalEnumLeaf() = default;

        constexpr explicit OptionalEnumLeaf(std::int32_t number)
            : LeafNode<Derived, Optional<std::int32_t>>{ Optional<std::int32_t>{ number } }
        {}

        bool hasValue() const
        {
            return this->m_value.hasValue();
        }

        auto value() const
        {
            if(!hasValue())
            {
                throwMissingValue(Derived::name);
            }
            return static_cast<typename Derived::ValueType>(this->m_value.value());
        }

        void reset()
        {
            this->m_value.reset();
        }

        std::string toString() const
        {
            if(!hasValue())
            {
                return notSetText;
            }
            return enumeratorName<Derived>(this->m_value.value());
        }

        void setFromString(const std::string &text)
        {
            if(text == notSetText)
            {
                reset();
                return;
            }
            this->m_value = Optional<std::int32_t>{ parseEnumerator<Derived>(text) };
        }
    };

    // The kind of a leaf class, for the codecs that treat each kind in its own way.
    template<typename Leaf>
    inline constexpr bool isStringLeaf = std::is_base_of_v<StringLeaf<Leaf>, Leaf>;

    template<typename Leaf>
    inline constexpr bool isBoolLeaf = std::is_base_of_v<BoolLeaf<Leaf>, Leaf>;

    template<typename Leaf>
    inline constexpr bool isEnumLeaf = std::is_base_of_v<EnumLeaf<Leaf>, Leaf>;

    template<typename Leaf>
    inline constexpr bool isOptionalEnumLeaf = std::is_base_of_v<OptionalEnumLeaf<Leaf>, Leaf>;

    /// The unsigned and double leaves, whose value is a number of this type.
    template<typename Leaf>
    using LeafNumber = decltype(std::declval<const Leaf &>().value());
} // namespace Yarvo::Detail
