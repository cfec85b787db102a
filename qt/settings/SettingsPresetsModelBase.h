#pragma once

#include <QList>
#include <QObject>

namespace YarvoQt
{
    /// The preset families that QML offers, one block per SDK category.
    class SettingsPresetsModelBase : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(QList<QObject *> presets READ presets CONSTANT)

    public:
        using QObject::QObject;

        /// The SettingsPresetBase families, in list order.
        virtual QList<QObject *> presets() const = 0;
    };
} // namespace YarvoQt
