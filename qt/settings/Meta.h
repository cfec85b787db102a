#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt::Settings
{
    /// What QML shows about a setting: label, tooltip, sibling order and whether it may change while
    /// the camera captures.
    class Meta : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QString label READ label CONSTANT)
        Q_PROPERTY(QString description READ description CONSTANT)
        Q_PROPERTY(MutabilityWhileCapturing mutabilityWhileCapturing READ mutabilityWhileCapturing CONSTANT)

    public:
        enum MutabilityWhileCapturing
        {
            Mutable = 0,
            MutableOnlyInSingleAcquisitionLiveMode = 1,
            Immutable = 2
        };
        Q_ENUM(MutabilityWhileCapturing)

        /// Single line breaks in the description become spaces; blank lines stay.
        Meta(const QString &label, const QString &description, int priority, MutabilityWhileCapturing mutability);

        /// Empty description, priority 1, Immutable.
        explicit Meta(const QString &label);

        const QString &label() const;
        const QString &description() const;
        /// 0 sorts first among siblings, 1 is normal, 2 last.
        int priority() const;
        MutabilityWhileCapturing mutabilityWhileCapturing() const;

    private:
        QString m_label;
        QString m_description;
        int m_priority;
        MutabilityWhileCapturing m_mutability;
    };
} // namespace YarvoQt::Settings
