/*
 * Splits a preset's name into its label and ambient-light frequency, and maps frequency codes to
 * message keys.
 */
#include "qt/settings/PresetName.h"

#include <optional>

namespace YarvoQt::Settings
{
    namespace
    {
        std::optional<std::string> keyOf(int frequency)
        {
            switch(frequency)
            {
                case 0: return "none";
                case 1: return "hz50";
                case 2: return "hz60";
                default: return std::nullopt;
            }
        }
    } // namespace

    PresetName splitPresetName(const std::string &name)
    {
        // Only the text after the last '_' is tested: "Bin_Pick_60Hz" gives {"Bin_Pick", 2}, while
        // "Pick_50hz" (wrong case) and "Pick50Hz" (no underscore) stay whole with 0.
        const auto underscore = name.rfind('_');
        if(underscore != std::string::npos)
        {
            const auto suffix = name.substr(underscore + 1);
            if(suffix == "50Hz" || suffix == "60Hz")
            {
                return { name.substr(0, underscore), suffix == "50Hz" ? 1 : 2 };
            }
        }
        return { name, 0 };
    }

    std::string ambientLightFrequencyKey(int frequency)
    {
        return keyOf(frequency).value();
    }
} // namespace YarvoQt::Settings
