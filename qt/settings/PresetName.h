#pragma once

#include <string>

namespace YarvoQt::Settings
{
    /// A preset's name split into its family label and the ambient-light frequency it is made for
    /// (0 none, 1 50 Hz, 2 60 Hz). Only an exact "_50Hz" or "_60Hz" after the last '_' counts as a
    /// frequency; any other name is a label of its own with frequency 0.
    struct PresetName
    {
        std::string label;
        int ambientLightFrequency;
    };

    PresetName splitPresetName(const std::string &name);

    /// "none", "hz50" or "hz60", as messages name the frequencies; std::bad_optional_access for any
    /// other value.
    std::string ambientLightFrequencyKey(int frequency);
} // namespace YarvoQt::Settings
