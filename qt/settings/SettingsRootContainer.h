#pragma once

#include "qt/settings/Acquisition.h"
#include "qt/settings/Container.h"

#include <functional>
#include <utility>
#include <vector>

namespace YarvoQt::Settings
{
    /// A root of settings bound to one SDK settings type: for every leaf below it, a pair of
    /// functions that copy the leaf's value into an SDK value and back. Base is Container for the
    /// global roots and Acquisition for acquisitions; QML sees only the base.
    template<typename SdkType, typename Base>
    class SettingsRootContainer : public Base
    {
    public:
        using ToSdk = std::function<void(SdkType &)>;
        using FromSdk = std::function<void(const SdkType &)>;
        using Conversion = std::pair<ToSdk, FromSdk>;

        using Base::Base;

        /// Called by the tree's builders, once per leaf, in build order.
        void addConversion(ToSdk toSdk, FromSdk fromSdk)
        {
            m_conversions.emplace_back(std::move(toSdk), std::move(fromSdk));
        }

        const std::vector<Conversion> &conversions() const
        {
            return m_conversions;
        }

        /// Writes every leaf into the SDK value, in build order; the SDK's value checks may throw.
        void toSdk(SdkType &settings) const
        {
            for(const auto &conversion : m_conversions)
            {
                conversion.first(settings);
            }
        }

        /// Sets every leaf from the SDK value, in build order.
        void fromSdk(const SdkType &settings) const
        {
            for(const auto &conversion : m_conversions)
            {
                conversion.second(settings);
            }
        }

    private:
        std::vector<Conversion> m_conversions;
    };
} // namespace YarvoQt::Settings
