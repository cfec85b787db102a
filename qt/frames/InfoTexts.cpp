/*
 * Formats SDK texts and numbers for the information trees, independent of the user's locale.
 */
#include "qt/frames/InfoTexts.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace YarvoQt
{
    QString upperCaseFirst(const std::string &text)
    {
        QString result = QString::fromStdString(text);
        // Empty text is returned unchanged instead of indexing a character that does not exist.
        if(!result.isEmpty())
        {
            result[0] = result[0].toUpper();
        }
        return result;
    }

    QString fixedText(double value, int decimals)
    {
        std::ostringstream text;
        // The classic locale keeps the decimal separator a dot whatever the global C++ locale is.
        text.imbue(std::locale::classic());
        text << std::fixed << std::setprecision(decimals) << value;
        return QString::fromStdString(text.str());
    }
} // namespace YarvoQt
