#include "qt/settings/DecimalValue.h"

#include "qt/settings/ValueRules.h"

namespace YarvoQt::Settings
{
    DecimalValue::DecimalValue(QObject *parent, std::unique_ptr<Meta> meta, double defaultValue)
        : Leaf{ parent, std::move(meta), SettingType::Decimal }
        , m_value{ defaultValue }
        , m_default{ defaultValue }
    {}

    double DecimalValue::value() const
    {
        return m_value;
    }

    void DecimalValue::setValue(double value)
    {
        if(ValueRules::store(m_value, value))
        {
            emit valueChanged();
        }
    }

    double DecimalValue::defaultValue() const
    {
        return m_default;
    }

    int DecimalValue::decimals() const
    {
        return 2;
    }

    void DecimalValue::resetToDefault()
    {
        setValue(m_default);
    }
} // namespace YarvoQt::Settings
