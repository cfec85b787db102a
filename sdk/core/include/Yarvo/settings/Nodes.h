#pragma once

#include <Yarvo/settings/Group.h>
#include <Yarvo/settings/Leaf.h>

#include <tuple>

// Declaring settings node classes as tables: one line per node. A group is a nested class that opens
// its body with YARVO_SETTINGS_GROUP and closes it with YARVO_SETTINGS_MEMBERS, which lists its
// children in SDK member order. The static name of every node is its class name. See Yarvo/Settings.h.

#define YARVO_SETTINGS_NODE_STATICS(Class, Description)                                                                \
    static constexpr const char *name = #Class;                                                                        \
    static constexpr const char *description = Description

/// The statics of a group, first in its body.
#define YARVO_SETTINGS_GROUP(Class, Description) YARVO_SETTINGS_NODE_STATICS(Class, Description)

/// The children of a group, last in its body, in member order.
#define YARVO_SETTINGS_MEMBERS(...)                                                                                    \
private:                                                                                                               \
    friend ::Yarvo::Detail::SettingsTree::GroupAccess;                                                                 \
    std::tuple<__VA_ARGS__> m_members

/// An ordered list of groups of type Element.
#define YARVO_SETTINGS_LIST(Class, Element, Description)                                                               \
    class Class : public ::Yarvo::Detail::SettingsTree::List<Class, Element>                                           \
    {                                                                                                                  \
    public:                                                                                                            \
        using List::List;                                                                                              \
        YARVO_SETTINGS_NODE_STATICS(Class, Description);                                                               \
    }

/// A leaf that takes every value of its type.
#define YARVO_SETTINGS_LEAF(Class, Type, Description)                                                                  \
    class Class : public ::Yarvo::Detail::SettingsTree::PlainLeaf<Class, Type>                                         \
    {                                                                                                                  \
    public:                                                                                                            \
        using Leaf::Leaf;                                                                                              \
        YARVO_SETTINGS_NODE_STATICS(Class, Description);                                                               \
    }

/// A leaf that takes the values from Minimum to Maximum.
#define YARVO_SETTINGS_BOUNDED_LEAF(Class, Type, Minimum, Maximum, Description)                                        \
    class Class : public ::Yarvo::Detail::SettingsTree::BoundedLeaf<Class, Type>                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        using Leaf::Leaf;                                                                                              \
        YARVO_SETTINGS_NODE_STATICS(Class, Description);                                                               \
        static constexpr Type minimum{ Minimum };                                                                      \
        static constexpr Type maximum{ Maximum };                                                                      \
    }

/// A leaf of an enumeration; Names, in parentheses, are the names of its enumerators in their order.
#define YARVO_SETTINGS_ENUM_LEAF(Class, Enum, Names, Description)                                                      \
    class Class : public ::Yarvo::Detail::SettingsTree::EnumLeaf<Class, Enum>                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        using Leaf::Leaf;                                                                                              \
        YARVO_SETTINGS_NODE_STATICS(Class, Description);                                                               \
        static constexpr const char *enumeratorNames[] = { YARVO_SETTINGS_UNPARENTHESIZE Names };                      \
    }

#define YARVO_SETTINGS_UNPARENTHESIZE(...) __VA_ARGS__

/// A leaf of another settings type again, with its name, value type, checks and description.
#define YARVO_SETTINGS_SHARED_LEAF(Class, Base)                                                                        \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Class;                                                                                             \
    }

/// A leaf of another settings type again, with its name, value type and checks but its own description.
#define YARVO_SETTINGS_SHARED_LEAF_DESCRIBED(Class, Base, Description)                                                 \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        using Base::Class;                                                                                             \
        static constexpr const char *description = Description;                                                       \
    }
