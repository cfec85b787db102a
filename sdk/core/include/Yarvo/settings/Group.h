#pragma once

#include <Yarvo/settings/Leaf.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Yarvo::Detail::SettingsTree
{
    /// Marks the list node types (the acquisition lists).
    struct ListTag
    {};

    template<typename T>
    constexpr bool isList = std::is_base_of_v<ListTag, T>;

    template<typename T>
    constexpr bool isGroup = !isLeaf<T> && !isList<T>;

    [[noreturn]] void throwListIndexOutOfRange(const char *name, std::size_t index, std::size_t size);

    /// The one way into a group's member tuple. Each group declares its members once, as a tuple in
    /// SDK member order, and every walk over the tree (files, text, equality, look-up) goes through it.
    struct GroupAccess
    {
        template<typename Group>
        static auto &members(Group &group)
        {
            return group.m_members;
        }

        template<typename Group>
        static const auto &members(const Group &group)
        {
            return group.m_members;
        }
    };

    template<typename Group>
    using MembersOf = std::decay_t<decltype(GroupAccess::members(std::declval<Group &>()))>;

    template<typename Group, typename Function>
    void forEachMember(Group &group, Function &&function)
    {
        std::apply([&function](auto &...member) { (function(member), ...); }, GroupAccess::members(group));
    }

    template<typename Target, typename Member>
    constexpr bool holds();

    template<typename Target, typename Tuple>
    struct HolderIndex;

    /// The position of the member that is, or contains, Target; the member count when none does.
    template<typename Target, typename... Members>
    struct HolderIndex<Target, std::tuple<Members...>>
    {
        static constexpr std::size_t value = [] {
            constexpr bool found[] = { false, holds<Target, Members>()... };
            for(std::size_t i = 1; i < std::size(found); ++i)
            {
                if(found[i])
                {
                    return i - 1;
                }
            }
            return sizeof...(Members);
        }();
        static constexpr bool exists = value < sizeof...(Members);
    };

    template<typename Target, typename Member>
    constexpr bool holds()
    {
        if constexpr(std::is_same_v<Target, Member>)
        {
            return true;
        }
        else if constexpr(isGroup<Member>)
        {
            return HolderIndex<Target, MembersOf<Member>>::exists;
        }
        else
        {
            return false;
        }
    }

    /// The node or group of type Target anywhere below the group.
    template<typename Target, typename Group>
    auto &find(Group &group)
    {
        using Index = HolderIndex<Target, MembersOf<std::remove_const_t<Group>>>;
        static_assert(Index::exists, "This settings type has no node of that type");
        auto &member = std::get<Index::value>(GroupAccess::members(group));
        if constexpr(std::is_same_v<Target, std::decay_t<decltype(member)>>)
        {
            return member;
        }
        else
        {
            return find<Target>(member);
        }
    }

    /// Base of every settings group: typed access to the nodes below it, equality and text.
    template<typename Derived>
    class Group
    {
    public:
        /// The node or group of type T at any depth, e.g. get<Settings::Processing::Color::Gamma>().
        template<typename T>
        const T &get() const
        {
            return find<T>(self());
        }

        template<typename T>
        T &get()
        {
            return find<T>(self());
        }

        /// Replaces the node or group of type T at any depth.
        template<typename T>
        Derived &set(T node)
        {
            get<T>() = std::move(node);
            return self();
        }

        /// A readable text of every node below, unset ones included.
        std::string toString() const;

        friend bool operator==(const Derived &a, const Derived &b)
        {
            return GroupAccess::members(a) == GroupAccess::members(b);
        }

        friend bool operator!=(const Derived &a, const Derived &b)
        {
            return !(a == b);
        }

    private:
        const Derived &self() const
        {
            return static_cast<const Derived &>(*this);
        }

        Derived &self()
        {
            return static_cast<Derived &>(*this);
        }
    };

    /// An ordered list of groups, such as the acquisitions of a capture.
    template<typename Node, typename Element>
    class List : public ListTag
    {
    public:
        using ValueType = std::vector<Element>;

        List() = default;

        List(std::initializer_list<Element> elements)
            : m_elements{ elements }
        {}

        explicit List(std::vector<Element> elements)
            : m_elements{ std::move(elements) }
        {}

        bool isEmpty() const
        {
            return m_elements.empty();
        }

        std::size_t size() const
        {
            return m_elements.size();
        }

        const Element &at(std::size_t index) const
        {
            checkIndex(index);
            return m_elements[index];
        }

        Element &at(std::size_t index)
        {
            checkIndex(index);
            return m_elements[index];
        }

        const std::vector<Element> &value() const
        {
            return m_elements;
        }

        void emplaceBack(Element element)
        {
            m_elements.push_back(std::move(element));
        }

        friend bool operator==(const List &a, const List &b)
        {
            return a.m_elements == b.m_elements;
        }

        friend bool operator!=(const List &a, const List &b)
        {
            return !(a == b);
        }

    private:
        void checkIndex(std::size_t index) const
        {
            if(index >= m_elements.size())
            {
                throwListIndexOutOfRange(Node::name, index, m_elements.size());
            }
        }

        std::vector<Element> m_elements;
    };

    /// Writes the readable text of a member at the given indentation.
    template<typename Member>
    void appendText(std::string &text, const Member &member, std::size_t indent)
    {
        text.append(indent, ' ').append(Member::name).append(":");
        if constexpr(isLeaf<Member>)
        {
            text.append(" ").append(member.toString()).append("\n");
        }
        else if constexpr(isList<Member>)
        {
            text.append(member.isEmpty() ? " []\n" : "\n");
            for(const auto &element : member.value())
            {
                appendText(text, element, indent + 2);
            }
        }
        else
        {
            text.append("\n");
            forEachMember(member, [&text, indent](const auto &child) { appendText(text, child, indent + 2); });
        }
    }

    template<typename Derived>
    std::string Group<Derived>::toString() const
    {
        std::string text;
        appendText(text, self(), 0);
        return text;
    }
} // namespace Yarvo::Detail::SettingsTree
