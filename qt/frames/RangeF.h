#pragma once

#include <QMetaType>
#include <QObject>

namespace YarvoQt
{
    /// A range of floats, such as a frame's depth range. A NaN bound never compares equal.
    class RangeF
    {
        Q_GADGET
        Q_PROPERTY(float min READ min CONSTANT)
        Q_PROPERTY(float max READ max CONSTANT)

    public:
        RangeF() = default;
        RangeF(float min, float max)
            : m_min{ min }
            , m_max{ max }
        {}

        float min() const
        {
            return m_min;
        }

        float max() const
        {
            return m_max;
        }

        friend bool operator==(const RangeF &a, const RangeF &b)
        {
            return a.m_min == b.m_min && a.m_max == b.m_max;
        }

        friend bool operator!=(const RangeF &a, const RangeF &b)
        {
            return a.m_min != b.m_min || a.m_max != b.m_max;
        }

    private:
        float m_min = 0.0f;
        float m_max = 0.0f;
    };
} // namespace YarvoQt

Q_DECLARE_METATYPE(YarvoQt::RangeF)
