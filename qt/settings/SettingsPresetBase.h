#pragma once

#include <QObject>
#include <QString>

namespace YarvoQt
{
    /// One preset family as QML lists it: presets that differ only in the ambient-light frequency
    /// they are made for, with that frequency as a small choice of its own.
    class SettingsPresetBase : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QString category READ category CONSTANT)
        Q_PROPERTY(QString label READ label CONSTANT)
        Q_PROPERTY(QObject *ambientLightFrequency READ ambientLightFrequency CONSTANT)

    public:
        SettingsPresetBase(QObject *parent, QString category, QString label);

        const QString &category() const;
        const QString &label() const;
        /// The EnumerationValue whose keys are the frequencies the family covers.
        virtual QObject *ambientLightFrequency() const = 0;

    private:
        QString m_category;
        QString m_label;
    };
} // namespace YarvoQt
