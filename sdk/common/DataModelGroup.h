#pragma once

#include "sdk/common/Exception.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// Groups and roots of the data-model node classes, and the one member visitor that every walk over
// a record uses: path access and equality here, the YAML and binary codecs and the older schema
// versions elsewhere. A group keeps its children in a tuple declared by YARVO_DATAMODEL_MEMBERS.
namespace Yarvo::Detail
{
    /// Reaches the members tuple that each group keeps private.
    struct GroupAccess
    {
        template<typename Group>
        static auto &members(Group &group)
        {
            return group.m_members;
        }
    };

    template<typename Node>
    inline constexpr bool isGroupNode = std::decay_t<Node>::nodeType == 0;

    template<typename Visitor, typename... Nodes>
    bool visitNode(Visitor &visit, Nodes &...nodes)
    {
        if constexpr(std::is_void_v<std::invoke_result_t<Visitor &, Nodes &...>>)
        {
            visit(nodes...);
            return true;
        }
        else
        {
            return static_cast<bool>(visit(nodes...));
        }
    }

    template<std::size_t Index, typename Visitor, typename Group, typename... Others>
    bool visitMemberAt(Visitor &visit, Group &group, Others &...others)
    {
        return visitNode(visit, std::get<Index>(GroupAccess::members(group)), std::get<Index>(GroupAccess::members(others))...);
    }

    template<typename Visitor, std::size_t... Index, typename Group, typename... Others>
    bool visitMembersAt(Visitor &visit, std::index_sequence<Index...>, Group &group, Others &...others)
    {
        return (visitMemberAt<Index>(visit, group, others...) && ...);
    }

    /// Calls visit with each member of the group in member order; given further groups of the same
    /// type, with the members at the same place in each. A visitor that returns bool stops the walk
    /// by returning false, and the walk then returns false.
    template<typename Visitor, typename Group, typename... Others>
    bool visitMembers(Visitor &&visit, Group &group, Others &...others)
    {
        using Members = typename std::remove_const_t<Group>::Members;
        return visitMembersAt(visit, std::make_index_sequence<std::tuple_size_v<Members>>{}, group, others...);
    }

    /// visitMembers down to the leaves, depth first.
    template<typename Visitor, typename Group, typename... Others>
    bool visitLeaves(Visitor &&visit, Group &group, Others &...others)
    {
        return visitMembers(
            [&visit](auto &member, auto &...otherMembers) {
                if constexpr(isGroupNode<decltype(member)>)
                {
                    return visitLeaves(visit, member, otherMembers...);
                }
                else
                {
                    return visitNode(visit, member, otherMembers...);
                }
            },
            group,
            others...);
    }

    template<typename Node, typename Group>
    constexpr bool containsNode();

    template<typename Node, typename Member>
    constexpr bool isOrContains()
    {
        if constexpr(std::is_same_v<Node, Member>)
        {
            return true;
        }
        else if constexpr(isGroupNode<Member>)
        {
            return containsNode<Node, Member>();
        }
        else
        {
            return false;
        }
    }

    /// The index of the member that is the node or holds it; the member count if none does.
    template<typename Node, typename... Members>
    constexpr std::size_t memberIndexHolding(const std::tuple<Members...> *)
    {
        constexpr bool holds[] = { isOrContains<Node, Members>()... };
        for(std::size_t index = 0; index < sizeof...(Members); ++index)
        {
            if(holds[index])
            {
                return index;
            }
        }
        return sizeof...(Members);
    }

    template<typename Node, typename Group>
    constexpr bool containsNode()
    {
        using Members = typename Group::Members;
        return memberIndexHolding<Node>(static_cast<const Members *>(nullptr)) < std::tuple_size_v<Members>;
    }

    /// The node of type Node anywhere below the group (every node class occurs once in a record).
    template<typename Node, typename Group>
    auto &findNode(Group &group)
    {
        using Members = typename std::remove_const_t<Group>::Members;
        constexpr std::size_t index = memberIndexHolding<Node>(static_cast<const Members *>(nullptr));
        static_assert(index < std::tuple_size_v<Members>, "The node is not part of this group");
        auto &member = std::get<index>(GroupAccess::members(group));
        if constexpr(std::is_same_v<std::decay_t<decltype(member)>, Node>)
        {
            return member;
        }
        else
        {
            return findNode<Node>(member);
        }
    }

    template<typename Group, typename... Nodes>
    using EnableIfNodesOf =
        std::enable_if_t<(sizeof...(Nodes) > 0) && (containsNode<std::decay_t<Nodes>, Group>() && ...)>;

    [[noreturn]] void throwInvalidPath(const std::string &fullPath);

    /// What groups and roots share: child access, leaf access by full path, equality.
    template<typename Derived>
    class GroupNode
    {
    public:
        static constexpr std::int32_t nodeType = 0;
        static constexpr bool isSecret = false;

        /// The node of that type below this one, at any depth: get<CameraState::Status>().
        template<typename Node>
        Node &get()
        {
            return findNode<Node>(self());
        }

        template<typename Node>
        const Node &get() const
        {
            return findNode<Node>(self());
        }

        /// Stores each given node in its place below this one.
        template<typename... Nodes>
        void set(Nodes &&...nodes)
        {
            ((get<std::decay_t<Nodes>>() = std::forward<Nodes>(nodes)), ...);
        }

        /// The text of the leaf whose path is fullPath, a full path from the root.
        std::string getString(const std::string &fullPath) const
        {
            std::optional<std::string> text;
            visitLeaves(
                [&](const auto &leaf) {
                    if(fullPath != leaf.path)
                    {
                        return true;
                    }
                    text = leaf.toString();
                    return false;
                },
                self());
            if(!text)
            {
                throwInvalidPath(fullPath);
            }
            return *text;
        }

        /// Sets the leaf whose path is fullPath from its text; a refused text leaves it unchanged.
        void setFromString(const std::string &fullPath, const std::string &value)
        {
            const bool found = !visitLeaves(
                [&](auto &leaf) {
                    if(fullPath != leaf.path)
                    {
                        return true;
                    }
                    leaf.setFromString(value);
                    return false;
                },
                self());
            if(!found)
            {
                throwInvalidPath(fullPath);
            }
        }

        /// The YAML record text of this node: a map whose single key is its name. Defined with the
        /// YAML codec (DataModelYaml.h) and instantiated by each record's own unit.
        std::string toString() const;

        /// Reads YAML record text into this node (the text's map must hold the node's name); the
        /// overload with a path and a value sets one leaf.
        void setFromString(const std::string &yamlText);

        bool operator==(const Derived &other) const
        {
            return visitLeaves([](const auto &leaf, const auto &otherLeaf) { return leaf == otherLeaf; }, self(), other);
        }

        bool operator!=(const Derived &other) const
        {
            return !(*this == other);
        }

    private:
        Derived &self()
        {
            return static_cast<Derived &>(*this);
        }

        const Derived &self() const
        {
            return static_cast<const Derived &>(*this);
        }
    };

    constexpr bool textLess(const char *left, const char *right)
    {
        while(*left != '\0' && *left == *right)
        {
            ++left;
            ++right;
        }
        return static_cast<unsigned char>(*left) < static_cast<unsigned char>(*right);
    }

    /// Whether path is parentPath, "/" and name (just name below the root, whose path is empty).
    constexpr bool isChildPath(const char *parentPath, const char *name, const char *path)
    {
        if(*parentPath != '\0')
        {
            while(*parentPath != '\0' && *parentPath == *path)
            {
                ++parentPath;
                ++path;
            }
            if(*parentPath != '\0' || *path != '/')
            {
                return false;
            }
            ++path;
        }
        while(*name != '\0' && *name == *path)
        {
            ++name;
            ++path;
        }
        return *name == '\0' && *path == '\0';
    }

    template<typename... Members>
    constexpr bool membersInNameOrder(const std::tuple<Members...> *)
    {
        constexpr const char *names[] = { Members::name... };
        for(std::size_t index = 1; index < sizeof...(Members); ++index)
        {
            if(!textLess(names[index - 1], names[index]))
            {
                return false;
            }
        }
        return true;
    }

    template<typename... Members>
    constexpr bool memberPathsBelow(const char *parentPath, const std::tuple<Members...> *)
    {
        return (isChildPath(parentPath, Members::name, Members::path) && ...);
    }
} // namespace Yarvo::Detail
