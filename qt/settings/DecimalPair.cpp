/*
 * A range setting held as two independent DecimalValue children that QML edits separately. value()
 * orders them into a range, so the two may be entered either way round, and each child's change
 * surfaces as the pair's valueChanged.
 */
#include "qt/settings/DecimalPair.h"

#include "qt/settings/ComponentValue.h"

namespace YarvoQt::Settings
{
    DecimalPair::DecimalPair(QObject *parent, std::unique_ptr<Meta> meta, double defaultFirst, double defaultSecond)
        : Leaf{ parent, std::move(meta), SettingType::DecimalPair }
        , m_defaultFirst{ defaultFirst }
        , m_defaultSecond{ defaultSecond }
        , m_first{ createComponentValue(this, "First value", defaultFirst) }
        , m_second{ createComponentValue(this, "Second value", defaultSecond) }
    {}

    QObject *DecimalPair::first() const
    {
        return m_first;
    }

    QObject *DecimalPair::second() const
    {
        return m_second;
    }

    Yarvo::Range<double> DecimalPair::value() const
    {
        const double a = m_first->value();
        const double b = m_second->value();
        // With a NaN the comparison fails and the range refuses the NaN bound.
        return a < b ? Yarvo::Range<double>{ a, b } : Yarvo::Range<double>{ b, a };
    }

    void DecimalPair::setValue(const Yarvo::Range<double> &value)
    {
        // Writing back puts min into first and max into second, so a pair entered as 5, 2 reads
        // back as 2, 5.
        m_first->setValue(value.min());
        m_second->setValue(value.max());
    }

    void DecimalPair::resetToDefault()
    {
        m_first->setValue(m_defaultFirst);
        m_second->setValue(m_defaultSecond);
    }
} // namespace YarvoQt::Settings
