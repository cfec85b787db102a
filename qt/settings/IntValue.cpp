#include "qt/settings/IntValue.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    IntValue::IntValue(QObject *parent, std::unique_ptr<Meta> meta, int defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::Decimal }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
    {}

    int IntValue::value() const
    {
        return m_value;
    }

    void IntValue::setValue(int value)
    {
        if(ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    int IntValue::defaultValue() const
    {
        return m_default;
    }

    int IntValue::decimals() const
    {
        return 0;
    }

    void IntValue::resetToDefault()
    {
        setValue(m_default);
    }
} // namespace YarvoQt::Settings
