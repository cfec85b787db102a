/*
 * Gives each preset family its settings for each ambient-light frequency, and the frequency choice
 * that selects between them. The constructor builds the choice node from the frequencies the
 * family covers. When the family covers exactly the shared node's frequencies, the family reuses
 * that node; otherwise it gets a node of its own, parented to the preset. settings() reads the
 * node's current value and looks it up in the per-frequency map.
 */
#include "qt/settings/SettingsPreset.h"

#include "qt/settings/EnumerationValue.h"
#include "qt/settings/PresetName.h"

#include "sdk/common/Exception.h"

#include <Yarvo/Settings.h>

#include <QStringList>

namespace YarvoQt
{
    namespace
    {
        // Only 0 to 2 are passed to ambientLightFrequencyKey; any other value gives an empty name,
        // so the error message can still be built.
        std::string frequencyNameOrEmpty(int frequency)
        {
            return frequency >= 0 && frequency <= 2 ? Settings::ambientLightFrequencyKey(frequency) : std::string{};
        }

        /// ["none", "hz50"]
        std::string quotedKeyNames(const QMap<int, QString> &values)
        {
            // Keys come in the QMap's ascending order, and only the first one has no leading
            // comma.
            std::string text = "[";
            for(auto key = values.keyBegin(); key != values.keyEnd(); ++key)
            {
                text += (key == values.keyBegin() ? "\"" : ", \"") + Settings::ambientLightFrequencyKey(*key) + "\"";
            }
            return text + "]";
        }
    } // namespace

    // m_settings is declared before m_ambientLightFrequency, so it has already been filled when
    // makeAmbientLightFrequencyNode reads it. The base is built first, so `this` can already serve
    // as the new node's QObject parent.
    template<typename T>
    SettingsPreset<T>::SettingsPreset(QObject *parent,
                                      QString category,
                                      QString label,
                                      std::map<int, T> settings,
                                      Settings::EnumerationValue *sharedAmbientLightFrequency)
        : SettingsPresetBase{ parent, std::move(category), std::move(label) }
        , m_settings{ std::move(settings) }
        , m_ambientLightFrequency{ makeAmbientLightFrequencyNode(sharedAmbientLightFrequency) }
    {}

    template<typename T>
    const T &SettingsPreset<T>::settings() const
    {
        // The lookup fails only if the node holds a value that is not one of its own keys; the
        // error then lists the keys the node does offer.
        const int frequency = m_ambientLightFrequency->value();
        const auto found = m_settings.find(frequency);
        if(found == m_settings.end())
        {
            throw Yarvo::Exceptions::Runtime{ "ALF " + frequencyNameOrEmpty(frequency)
                                              + " not supported by the preset family (category: "
                                              + category().toStdString() + ", label: " + label().toStdString()
                                              + ")). Supported values are: "
                                              + quotedKeyNames(m_ambientLightFrequency->valueMap()) };
        }
        return found->second;
    }

    template<typename T>
    QObject *SettingsPreset<T>::ambientLightFrequency() const
    {
        return m_ambientLightFrequency;
    }

    // The shared node is returned but not owned here. A node made here is owned by this preset
    // through QObject parenting.
    template<typename T>
    Settings::EnumerationValue *SettingsPreset<T>::makeAmbientLightFrequencyNode(Settings::EnumerationValue *shared)
    {
        if(m_settings.empty())
        {
            throw Yarvo::Exceptions::ArgumentEmpty{ "possibleValues" };
        }
        QMap<int, QString> offered;
        for(const auto &entry : m_settings)
        {
            const int frequency = entry.first;
            const auto name = shared->valueMap().find(frequency);
            if(name == shared->valueMap().end())
            {
                throw Yarvo::Exceptions::Runtime{ "Name for ALF " + Settings::ambientLightFrequencyKey(frequency)
                                                  + " not found" };
            }
            offered.insert(frequency, name.value());
        }
        if(offered == shared->valueMap())
        {
            return shared;
        }
        const Settings::Meta &meta = *shared->meta();
        // A QMap is ordered, so the first key is the smallest. For example, settings for {1, 2}
        // against a shared {0, 1, 2} give an own node offering 1 and 2 and starting at 1.
        const int smallest = offered.firstKey();
        return new Settings::EnumerationValue{
            this,
            std::make_unique<Settings::Meta>(
                meta.label(), meta.description(), meta.priority(), meta.mutabilityWhileCapturing()),
            smallest,
            std::move(offered)
        };
    }

    // The template's definitions live in this file, so this line emits the members for
    // Yarvo::Settings for use by other files.
    template class SettingsPreset<Yarvo::Settings>;
} // namespace YarvoQt
