#pragma once

#include <utility>

namespace YarvoQt
{
    /// The rule of every property setter here: store the value and emit the change signal only when
    /// the value differs. Returns whether it changed, for setters that do more on a change.
    template<typename Object, typename Member, typename Value, typename Signal>
    bool assignProperty(Object *object, Member &member, Value &&value, Signal changed)
    {
        if(member == value)
        {
            return false;
        }
        member = std::forward<Value>(value);
        (object->*changed)();
        return true;
    }
} // namespace YarvoQt
