/*
 * Maps the three ambient-light choices to their display text, and builds the value-to-name table
 * from that same mapping so the table and the strings cannot disagree.
 */
#include "qt/settings/AmbientLightFrequency.h"

#include <stdexcept>
#include <string>

namespace YarvoQt::Settings
{
    QString ambientLightFrequencyToString(int frequency)
    {
        switch(frequency)
        {
            case 0: return QStringLiteral("Off");
            case 1: return QStringLiteral("50 Hz");
            case 2: return QStringLiteral("60 Hz");
            default:
                // The message carries the number, e.g. 3 gives "ambientLightFrequencyToString:
                // Unhandled enum value 3."
                throw std::runtime_error{ "ambientLightFrequencyToString: Unhandled enum value " + std::to_string(frequency)
                                          + "." };
        }
    }

    QMap<int, QString> ambientLightFrequencyNames()
    {
        QMap<int, QString> names;
        // Only these three values go into the table, and each goes through the switch above, so a
        // value listed here without a case would throw.
        for(int frequency : { 0, 1, 2 })
        {
            names.insert(frequency, ambientLightFrequencyToString(frequency));
        }
        return names;
    }
} // namespace YarvoQt::Settings
