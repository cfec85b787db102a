/*
 * Builds the list of preset families from the SDK's categories. familiesOf groups one category's
 * presets by label, keyed by frequency, and rejects duplicates. The constructor then turns each
 * family into a SettingsPreset parented to the model, in category order and then family order.
 * m_presets keeps typed, non-owning pointers for presetAt, while presets() hands QML the same
 * objects as QObject pointers.
 */
#include "qt/settings/SettingsPresetsModel.h"

#include "qt/camera/Camera.h"
#include "qt/settings/PresetName.h"

#include "sdk/common/Exception.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace YarvoQt
{
    namespace
    {
        // One label's settings, gathered before a SettingsPreset is made from them.
        template<typename T>
        struct Family
        {
            std::string label;
            std::map<int, T> settings;
        };

        /// The families of one category in the order their first preset comes in the SDK's list.
        template<typename T>
        std::vector<Family<T>> familiesOf(const typename SettingsPresetsModel<T>::Category &category)
        {
            std::vector<Family<T>> families;
            for(const auto &preset : category.presets())
            {
                const auto name = Settings::splitPresetName(preset.name());
                // A linear search over a vector, rather than a map keyed by label, keeps families
                // in the order each label first appears.
                auto family = std::find_if(families.begin(), families.end(), [&](const Family<T> &candidate) {
                    return candidate.label == name.label;
                });
                if(family == families.end())
                {
                    // Inserting may move the vector's elements, but family is reassigned to the
                    // returned iterator, so it stays valid.
                    family = families.insert(families.end(), Family<T>{ name.label, {} });
                }
                // emplace leaves the map unchanged and returns false when the frequency is already
                // present. For example, two presets that split to the same label and frequency 1
                // give one entry and then throw.
                if(!family->settings.emplace(name.ambientLightFrequency, preset.settings()).second)
                {
                    throw Yarvo::Exceptions::Logic{ "In preset family (category: '" + category.name() + "', label: '"
                                                    + name.label + "'), multiple presets have the '"
                                                    + Settings::ambientLightFrequencyKey(name.ambientLightFrequency)
                                                    + "' ambient light frequency" };
                }
            }
            return families;
        }
    } // namespace

    // Delegates to the category constructor with the categories the SDK reports for the camera's
    // model.
    template<typename T>
    SettingsPresetsModel<T>::SettingsPresetsModel(QObject *parent,
                                                  Camera *camera,
                                                  Settings::EnumerationValue *sharedAmbientLightFrequency)
        : SettingsPresetsModel{ parent,
                                Yarvo::Presets::categories(Yarvo::CameraInfo::Model{ camera->model() }),
                                sharedAmbientLightFrequency }
    {}

    template<typename T>
    SettingsPresetsModel<T>::SettingsPresetsModel(QObject *parent,
                                                  const std::vector<Category> &categories,
                                                  Settings::EnumerationValue *sharedAmbientLightFrequency)
        : SettingsPresetsModelBase{ parent }
    {
        for(const auto &category : categories)
        {
            const auto categoryName = QString::fromStdString(category.name());
            // The families vector is a temporary, so each family's settings map can be moved into
            // its preset.
            for(auto &family : familiesOf<T>(category))
            {
                // The model is each preset's QObject parent and deletes it; m_presets only points
                // at the presets.
                m_presets.push_back(new SettingsPreset<T>{ this,
                                                           categoryName,
                                                           QString::fromStdString(family.label),
                                                           std::move(family.settings),
                                                           sharedAmbientLightFrequency });
            }
        }
    }

    // Copies the pointers in list order into the QObject list that the QML property exposes.
    template<typename T>
    QList<QObject *> SettingsPresetsModel<T>::presets() const
    {
        QList<QObject *> presets;
        for(auto *preset : m_presets)
        {
            presets.append(preset);
        }
        return presets;
    }

    template<typename T>
    SettingsPreset<T> &SettingsPresetsModel<T>::presetAt(int index) const
    {
        // The negative case is checked first, so the cast to size_t never sees a negative index.
        // For example, -1 or size() both throw.
        if(index < 0 || static_cast<std::size_t>(index) >= m_presets.size())
        {
            throw std::out_of_range{ "presetAt: no preset at index " + std::to_string(index) };
        }
        return *m_presets[static_cast<std::size_t>(index)];
    }

    // Emits the members for Yarvo::Settings here, since the definitions are not in the header.
    template class SettingsPresetsModel<Yarvo::Settings>;
} // namespace YarvoQt
