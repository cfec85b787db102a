/*
 * Declares the Bool leaf for QML: value is read-write with a change signal, defaultValue is
 * constant, and resetToDefault can be called from QML.
 */
#pragma once

#include "qt/settings/Node.h"

namespace YarvoQt::Settings
{
    class BoolValue : public Leaf
    {
        Q_OBJECT
        Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)
        Q_PROPERTY(bool defaultValue READ defaultValue CONSTANT)

    public:
        BoolValue(QObject *parent, std::unique_ptr<Meta> meta, bool defaultValue);

        bool value() const;
        void setValue(bool value);
        bool defaultValue() const;

        Q_INVOKABLE void resetToDefault() override;

    private:
        bool m_value;
        bool m_default;
    };
} // namespace YarvoQt::Settings
