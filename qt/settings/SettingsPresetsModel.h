#pragma once

#include "qt/settings/SettingsPreset.h"
#include "qt/settings/SettingsPresetsModelBase.h"

#include <Yarvo/Presets.h>

#include <vector>

namespace YarvoQt
{
    class Camera;

    /// The SDK's presets for one camera model, folded into families: presets of one category whose
    /// names differ only in a "_50Hz" or "_60Hz" suffix form one family. Categories and families
    /// keep the SDK's order. Built once; never changes.
    template<typename T>
    class SettingsPresetsModel : public SettingsPresetsModelBase
    {
    public:
        using Category = Yarvo::Presets::CategoryBase<Yarvo::Presets::PresetBase<T>>;

        /// Asks the SDK for the categories of the camera's model.
        SettingsPresetsModel(QObject *parent, Camera *camera, Settings::EnumerationValue *sharedAmbientLightFrequency);

        /// Throws Yarvo::Exceptions::Logic when two presets of a category fold into the same family
        /// and frequency, and what SettingsPreset's constructor throws.
        SettingsPresetsModel(QObject *parent,
                             const std::vector<Category> &categories,
                             Settings::EnumerationValue *sharedAmbientLightFrequency);

        QList<QObject *> presets() const override;

        /// Throws std::out_of_range for an index outside the list.
        SettingsPreset<T> &presetAt(int index) const;

    private:
        std::vector<SettingsPreset<T> *> m_presets;
    };
} // namespace YarvoQt
