/*
 * Holds the category and label that each preset family shows, fixed at construction. The QObject
 * parent passed in owns the family.
 */
#include "qt/settings/SettingsPresetBase.h"

namespace YarvoQt
{
    SettingsPresetBase::SettingsPresetBase(QObject *parent, QString category, QString label)
        : QObject{ parent }
        , m_category{ std::move(category) }
        , m_label{ std::move(label) }
    {}

    const QString &SettingsPresetBase::category() const
    {
        return m_category;
    }

    const QString &SettingsPresetBase::label() const
    {
        return m_label;
    }
} // namespace YarvoQt
