#pragma once

#include "qt/settings/SettingsRootContainer.h"

#include <chrono>
#include <type_traits>

// The conversion pair of one leaf: its value into an SDK settings value and back. Enumerations are
// their integer values in the tree, exposure times whole microseconds.
namespace YarvoQt::Settings
{
    template<typename T>
    auto toLeafValue(const T &value)
    {
        if constexpr(std::is_enum_v<T>)
        {
            return static_cast<int>(value);
        }
        else if constexpr(std::is_same_v<T, std::chrono::microseconds>)
        {
            return static_cast<int>(value.count());
        }
        else
        {
            return value;
        }
    }

    template<typename T, typename LeafValue>
    T toSdkValue(const LeafValue &value)
    {
        if constexpr(std::is_enum_v<T>)
        {
            return static_cast<T>(value);
        }
        else
        {
            return T{ value };
        }
    }

    /// Appends the pair of the leaf, which stands for the SDK node Node below the root. Building the
    /// SDK node runs its fixed check, whose exception leaves toSdk; fromSdk leaves the leaf as it is
    /// when the node is unset (a new acquisition, a partial file).
    template<typename Node, typename SdkType, typename Base, typename LeafType>
    void addLeafConversion(SettingsRootContainer<SdkType, Base> &root, LeafType *leaf)
    {
        using T = typename Node::ValueType;
        root.addConversion(
            [leaf](SdkType &settings) { settings.set(Node{ toSdkValue<T>(leaf->value()) }); },
            [leaf](const SdkType &settings) {
                const Node &node = settings.template get<Node>();
                if(node.hasValue())
                {
                    leaf->setValue(toLeafValue(node.value()));
                }
            });
    }
} // namespace YarvoQt::Settings
