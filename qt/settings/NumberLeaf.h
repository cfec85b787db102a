#pragma once

#include "qt/settings/Node.h"
#include "qt/settings/ValueRules.h"

#include <memory>
#include <type_traits>

namespace YarvoQt::Settings
{
    /// The value, default and change signal of a number setting, shared by the whole-number and the
    /// decimal settings. moc cannot make their QObject classes from one template, so each declares its
    /// typed properties over these functions.
    template<typename T>
    class NumberLeaf : public Leaf
    {
    public:
        T value() const
        {
            return m_value;
        }

        /// Signals only when the setting takes the value and it is a change.
        void setValue(T value)
        {
            if(accepts(value) && ValueRules::store(m_value, value))
            {
                emit valueChanged();
            }
        }

        T defaultValue() const
        {
            return m_default;
        }

        /// The decimals QML shows: none for a whole number.
        int decimals() const
        {
            return std::is_integral_v<T> ? 0 : 2;
        }

        void resetToDefault() override
        {
            setValue(m_default);
        }

    protected:
        NumberLeaf(QObject *parent, std::unique_ptr<Meta> meta, SettingType settingType, T defaultValue)
            : Leaf{ parent, std::move(meta), settingType }
            , m_value{ defaultValue }
            , m_default{ defaultValue }
        {}

    private:
        virtual bool accepts(T) const
        {
            return true;
        }

        T m_value;
        T m_default;
    };

    /// A number setting that takes only values within [min, max] (never NaN). It starts with its
    /// default unchecked, and a reset restores the default only when that lies within the bounds.
    template<typename T>
    class BoundedNumberLeaf : public NumberLeaf<T>
    {
    public:
        T min() const
        {
            return m_min;
        }

        T max() const
        {
            return m_max;
        }

    protected:
        BoundedNumberLeaf(QObject *parent, std::unique_ptr<Meta> meta, T min, T max, T defaultValue)
            : NumberLeaf<T>{ parent, std::move(meta), Node::SettingType::Range, defaultValue }
            , m_min{ min }
            , m_max{ max }
        {}

    private:
        bool accepts(T value) const override
        {
            return ValueRules::withinBounds(value, m_min, m_max);
        }

        T m_min;
        T m_max;
    };
} // namespace YarvoQt::Settings
