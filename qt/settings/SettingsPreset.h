#pragma once

#include "qt/settings/SettingsPresetBase.h"

#include <map>

namespace YarvoQt
{
    namespace Settings
    {
        class EnumerationValue;
    }

    /// A preset family over the SDK settings type T: its settings per ambient-light frequency
    /// (0 none, 1 50 Hz, 2 60 Hz). A family that covers every frequency shares the settings model's
    /// ambient-light node, so the user's choice there is also the capture assistant's; any other
    /// family offers only its own frequencies, in a node of its own.
    template<typename T>
    class SettingsPreset : public SettingsPresetBase
    {
    public:
        /// Throws Yarvo::Exceptions::ArgumentEmpty for an empty map and Yarvo::Exceptions::Runtime
        /// for a frequency that the shared node does not offer.
        SettingsPreset(QObject *parent,
                       QString category,
                       QString label,
                       std::map<int, T> settings,
                       Settings::EnumerationValue *sharedAmbientLightFrequency);

        /// The settings for the node's current frequency.
        const T &settings() const;

        QObject *ambientLightFrequency() const override;

    private:
        Settings::EnumerationValue *makeAmbientLightFrequencyNode(Settings::EnumerationValue *shared);

        std::map<int, T> m_settings;
        Settings::EnumerationValue *m_ambientLightFrequency;
    };
} // namespace YarvoQt
