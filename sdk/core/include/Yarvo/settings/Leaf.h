#pragma once

#include <Yarvo/Point.h>
#include <Yarvo/Range.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Yarvo::Detail::SettingsTree
{
    /// Marks the leaf node types of a settings tree, so that the tree walks can tell them apart.
    struct LeafTag
    {};

    [[noreturn]] void throwNotInRange(const char *name, double value, double minimum, double maximum);
    [[noreturn]] void throwNotInRange(const char *name, int value, int minimum, int maximum);
    [[noreturn]] void throwNotInRange(const char *name,
                                      std::chrono::microseconds value,
                                      std::chrono::microseconds minimum,
                                      std::chrono::microseconds maximum);
    [[noreturn]] void throwInvalidEnumerator(const char *name, int value);
    [[noreturn]] void throwUnsetValue(const char *name);

    std::string valueText(bool value);
    std::string valueText(double value);
    std::string valueText(int value);
    std::string valueText(std::chrono::microseconds value);
    std::string valueText(const PointXYZ &value);
    std::string valueText(const Range<double> &value);

    /// Text of a node without a value.
    inline const char *const unsetText = "unset";

    /// Accepts every value of its type.
    struct NoCheck
    {
        template<typename Node, typename T>
        static void check(const T &)
        {}
    };

    /// Accepts a value in [Node::minimum, Node::maximum]; NaN fails the comparison and is refused.
    struct BoundsCheck
    {
        template<typename Node, typename T>
        static void check(const T &value)
        {
            if(!(Node::minimum <= value && value <= Node::maximum))
            {
                throwNotInRange(Node::name, value, Node::minimum, Node::maximum);
            }
        }
    };

    /// Accepts the enumerators 0 to the last of Node::enumeratorNames.
    struct EnumeratorCheck
    {
        template<typename Node, typename T>
        static void check(const T &value)
        {
            if(static_cast<unsigned>(value) >= std::size(Node::enumeratorNames))
            {
                throwInvalidEnumerator(Node::name, static_cast<int>(value));
            }
        }
    };

    /// One setting: an optional value of type T that passed the node's fixed check when it was set.
    /// Node is the concrete node type, which supplies the static name, description and bounds.
    template<typename Node, typename T, typename Check>
    class Leaf : public LeafTag
    {
    public:
        using ValueType = T;

        Leaf() = default;

        explicit Leaf(T value)
            : m_value{ checked(std::move(value)) }
        {}

        bool hasValue() const
        {
            return m_value.has_value();
        }

        const T &value() const
        {
            if(!m_value)
            {
                throwUnsetValue(Node::name);
            }
            return *m_value;
        }

        std::string toString() const
        {
            if(!m_value)
            {
                return unsetText;
            }
            if constexpr(std::is_enum_v<T>)
            {
                return Node::enumeratorNames[static_cast<std::size_t>(*m_value)];
            }
            else
            {
                return valueText(*m_value);
            }
        }

        friend bool operator==(const Leaf &a, const Leaf &b)
        {
            return a.m_value == b.m_value;
        }

        friend bool operator!=(const Leaf &a, const Leaf &b)
        {
            return !(a == b);
        }

    private:
        static T checked(T value)
        {
            Check::template check<Node>(value);
            return value;
        }

        std::optional<T> m_value;
    };

    template<typename Node, typename T>
    using PlainLeaf = Leaf<Node, T, NoCheck>;

    template<typename Node, typename T>
    using BoundedLeaf = Leaf<Node, T, BoundsCheck>;

    template<typename Node, typename Enum>
    using EnumLeaf = Leaf<Node, Enum, EnumeratorCheck>;

    template<typename T>
    constexpr bool isLeaf = std::is_base_of_v<LeafTag, T>;
} // namespace Yarvo::Detail::SettingsTree
