#pragma once

#include <QMap>
#include <QString>

namespace YarvoQt::Settings
{
    /// "Off", "50 Hz" or "60 Hz" for 0, 1 or 2; any other value throws std::runtime_error.
    QString ambientLightFrequencyToString(int frequency);

    /// The valid values of the ambient-light choice that the settings models share with the presets.
    QMap<int, QString> ambientLightFrequencyNames();
} // namespace YarvoQt::Settings
