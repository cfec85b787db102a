#pragma once

#include <atomic>
#include <type_traits>

namespace Yarvo::Detail
{
    /// Each unit that defines data-model record classes holds one, built during static
    /// initialisation and never destroyed. The first one built would set up whatever static state
    /// of the SDK those units rely on; the stand-in SDK keeps none, so it only counts the units.
    class InitializeStaticState
    {
    public:
        InitializeStaticState() noexcept
        {
            counter().fetch_add(1, std::memory_order_relaxed);
        }

        /// How many units have built theirs so far.
        static unsigned initializedUnitCount() noexcept
        {
            return counter().load(std::memory_order_relaxed);
        }

    private:
        static std::atomic<unsigned> &counter() noexcept
        {
            static std::atomic<unsigned> count{ 0 };
            return count;
        }
    };

    // Nothing runs at exit, so an object with static storage stays valid to the end.
    static_assert(std::is_trivially_destructible_v<InitializeStaticState>);
} // namespace Yarvo::Detail
