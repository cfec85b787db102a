#pragma once

#include "qt/settings/Node.h"

#include <Yarvo/Range.h>

namespace YarvoQt::Settings
{
    class DecimalValue;

    /// Two decimals that QML edits one by one and the SDK sees as a range: the smaller is its min.
    class DecimalPair : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(QObject *first READ first CONSTANT)
        Q_PROPERTY(QObject *second READ second CONSTANT)

    public:
        DecimalPair(QObject *parent, std::unique_ptr<Meta> meta, double defaultFirst, double defaultSecond);

        QObject *first() const;
        QObject *second() const;

        /// Throws std::invalid_argument when either value is NaN.
        Yarvo::Range<double> value() const;
        /// first := min, second := max.
        void setValue(const Yarvo::Range<double> &value);

        Q_INVOKABLE void resetToDefault() override;

    private:
        double m_defaultFirst;
        double m_defaultSecond;
        DecimalValue *m_first;
        DecimalValue *m_second;
    };
} // namespace YarvoQt::Settings
