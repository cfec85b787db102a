/*
 * Fills settings trees with known values for tests. setEveryNode walks a group recursively and
 * gives each leaf a fixed value chosen by the leaf's value type. fullySetSettings applies it to a
 * whole Settings, then appends a chosen number of acquisitions, because the walk leaves lists
 * untouched.
 */
#pragma once

#include <Yarvo/Settings.h>
#include <Yarvo/Settings2D.h>

#include <chrono>
#include <iterator>
#include <type_traits>

namespace YarvoTest
{
    /// Sets every node below the group to a valid value that is awkward in binary (a third of the
    /// way through its range), so that files must keep every digit to give it back.
    template<typename Group>
    void setEveryNode(Group &group)
    {
        Yarvo::Detail::SettingsTree::forEachMember(group, [](auto &member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr(Yarvo::Detail::SettingsTree::isLeaf<Member>)
            {
                using T = typename Member::ValueType;
                if constexpr(std::is_same_v<T, bool>)
                {
                    member = Member{ true };
                }
                else if constexpr(std::is_enum_v<T>)
                {
                    // Takes the last enumerator by converting the count of names minus one, so an
                    // enumeration with three names gets the value 2.
                    member = Member{ static_cast<T>(std::size(Member::enumeratorNames) - 1) };
                }
                else if constexpr(std::is_same_v<T, Yarvo::PointXYZ>)
                {
                    member = Member{ Yarvo::PointXYZ{ 1.1F, -2.2F, 1000.3F } };
                }
                else if constexpr(std::is_same_v<T, Yarvo::Range<double>>)
                {
                    member = Member{ Yarvo::Range<double>{ -10.1, 100.7 } };
                }
                else
                {
                    // Integral types truncate here, so minimum 0 and maximum 10 gives 3; for a
                    // double the same range gives 3.333..., which has no exact binary form.
                    member = Member{ Member::minimum + (Member::maximum - Member::minimum) / 3 };
                }
            }
            else if constexpr(!Yarvo::Detail::SettingsTree::isList<Member>)
            {
                // Only groups recurse; lists fall through untouched and stay empty until
                // fullySetSettings fills the acquisitions.
                setEveryNode(member);
            }
        });
    }

    inline Yarvo::Settings fullySetSettings(int acquisitionCount)
    {
        using S = Yarvo::Settings;
        Yarvo::Settings settings;
        setEveryNode(settings);
        for(int i = 0; i < acquisitionCount; ++i)
        {
            S::Acquisition acquisition;
            // Aperture and exposure grow with the index, so acquisition 2 has aperture 7.66 and
            // 12000 microseconds, and tests can tell the entries apart.
            acquisition.set(S::Acquisition::Aperture{ 5.66 + i })
                .set(S::Acquisition::Brightness{ 1.8 })
                .set(S::Acquisition::ExposureTime{ std::chrono::microseconds{ 10000 + 1000 * i } })
                .set(S::Acquisition::Gain{ 1.0 / 3.0 + 1 });
            settings.acquisitions().emplaceBack(acquisition);
        }
        return settings;
    }
} // namespace YarvoTest
