#pragma once

#include <Yarvo/settings/Group.h>

#include <tuple>
#include <type_traits>

// Type-level walks over the SDK's settings schema, for code that builds from the schema rather
// than from a settings value.
namespace YarvoQt::Settings::SdkTree
{
    using Yarvo::Detail::SettingsTree::isGroup;
    using Yarvo::Detail::SettingsTree::isLeaf;
    using Yarvo::Detail::SettingsTree::isList;
    using Yarvo::Detail::SettingsTree::MembersOf;

    template<typename T>
    struct TypeTag
    {
        using type = T;
    };

    template<typename Tuple>
    struct ForEachType;

    template<typename... Types>
    struct ForEachType<std::tuple<Types...>>
    {
        template<typename Function>
        static void apply(Function &&function)
        {
            (function(TypeTag<Types>{}), ...);
        }
    };

    /// Calls function with a TypeTag of each member type of the group, in SDK order.
    template<typename Group, typename Function>
    void forEachMemberType(Function &&function)
    {
        ForEachType<MembersOf<Group>>::apply(function);
    }

    /// The element type of a list node (an acquisition).
    template<typename List>
    using ElementOf = typename List::ValueType::value_type;

    template<typename Group, typename = void>
    struct HasEnabledSwitch : std::false_type
    {};

    template<typename Group>
    struct HasEnabledSwitch<Group, std::void_t<typename Group::Enabled>> : std::true_type
    {};

    /// A group with an Enabled member is switched on and off as a whole.
    template<typename Group>
    constexpr bool hasEnabledSwitch = HasEnabledSwitch<Group>::value;

    template<typename Group, typename Member>
    constexpr bool isEnabledSwitchOf()
    {
        if constexpr(hasEnabledSwitch<Group>)
        {
            return std::is_same_v<Member, typename Group::Enabled>;
        }
        else
        {
            return false;
        }
    }
} // namespace YarvoQt::Settings::SdkTree
