#pragma once

#include "qt/settings/NumberLeaf.h"

#include <QVector>

namespace YarvoQt::Settings
{
    /// A whole number within [min, max]; values outside are dropped without a signal.
    class IntRangeBase : public BoundedNumberLeaf<int>
    {
        Q_OBJECT
        Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(int defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(int min READ min CONSTANT)
        Q_PROPERTY(int max READ max CONSTANT)
        Q_PROPERTY(int decimals READ decimals CONSTANT)

    public:
        IntRangeBase(QObject *parent, std::unique_ptr<Meta> meta, int min, int max, int defaultValue);
    };

    /// A bounded whole number that QML steps by stepSize.
    class IntRange : public IntRangeBase
    {
        Q_OBJECT
        Q_PROPERTY(int stepSize READ stepSize CONSTANT)

    public:
        IntRange(QObject *parent, std::unique_ptr<Meta> meta, int min, int max, int defaultValue, int stepSize);

        int stepSize() const;

    private:
        int m_stepSize;
    };

    /// A bounded whole number that QML steps through a list of suggestions (the value is not snapped).
    class IntRangeWithSuggestedValues : public IntRangeBase
    {
        Q_OBJECT
        Q_PROPERTY(QVector<int> suggestedValues READ suggestedValues CONSTANT)

    public:
        IntRangeWithSuggestedValues(QObject *parent,
                                    std::unique_ptr<Meta> meta,
                                    int min,
                                    int max,
                                    int defaultValue,
                                    QVector<int> suggestedValues);

        QVector<int> suggestedValues() const;

    private:
        QVector<int> m_suggestedValues;
    };
} // namespace YarvoQt::Settings
