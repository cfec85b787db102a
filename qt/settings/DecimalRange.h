#pragma once

#include "qt/settings/NumberLeaf.h"

#include <QVector>

namespace YarvoQt::Settings
{
    /// A decimal within [min, max]; values outside, and NaN, are dropped without a signal.
    class DecimalRangeBase : public BoundedNumberLeaf<double>
    {
        Q_OBJECT
        Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(double defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(double min READ min CONSTANT)
        Q_PROPERTY(double max READ max CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        DecimalRangeBase(QObject *parent, std::unique_ptr<Meta> meta, double min, double max, double defaultValue);
    };

    /// A bounded decimal that QML steps by stepSize.
    class DecimalRange : public DecimalRangeBase
    {
        Q_OBJECT
        Q_PROPERTY(double stepSize READ stepSize CONSTANT)

    public:
        DecimalRange(QObject *parent, std::unique_ptr<Meta> meta, double min, double max, double defaultValue, double stepSize);

        double stepSize() const;

    private:
        double m_stepSize;
    };

    /// A bounded decimal that QML steps through a list of suggestions (the value is not snapped).
    class DecimalRangeWithSuggestedValues : public DecimalRangeBase
    {
        Q_OBJECT
        Q_PROPERTY(QVector<double> suggestedValues READ suggestedValues CONSTANT)

    public:
        DecimalRangeWithSuggestedValues(QObject *parent,
                                    std::unique_ptr<Meta> meta,
                                    double min,
                                    double max,
                                    double defaultValue,
                                    QVector<double> suggestedValues);

        QVector<double> suggestedValues() const;

    private:
        QVector<double> m_suggestedValues;
    };
} // namespace YarvoQt::Settings
