#pragma once

#include "qt/settings/Node.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace YarvoQt::Settings
{
    /// One of a fixed set of integer values, each with a display name. Positions count in ascending
    /// key order; a value that is not a key is dropped without a signal.
    class EnumerationValue : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(int defaultValue READ defaultValue CONSTANT)
        Q_PROPERTY(QStringList validValues READ validValues CONSTANT)
        Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
        Q_PROPERTY(QString valueAsString READ valueAsString NOTIFY currentIndexChanged)

    public:
        EnumerationValue(QObject *parent, std::unique_ptr<Meta> meta, int defaultValue, QMap<int, QString> validValues);

        int value() const;
        void setValue(int value);
        int defaultValue() const;
        QStringList validValues() const;
        const QMap<int, QString> &valueMap() const;

        /// The value's position among the keys, or -1 when it is not a key.
        int currentIndex() const;
        /// A position outside the keys (a combo box without selection writes -1) is ignored.
        void setCurrentIndex(int index);
        /// The value's name; empty when it is not a key.
        QString valueAsString() const;

        /// The key at a position; -1 for a position outside the keys.
        Q_INVOKABLE int valueOfIndex(int index) const;

        Q_INVOKABLE void resetToDefault() override;

    signals:
        void currentIndexChanged();

    private:
        bool isPosition(int index) const;

        int m_value;
        int m_default;
        QMap<int, QString> m_validValues;
    };
} // namespace YarvoQt::Settings
