#include "qt/frames/InfoTexts.h"

namespace YarvoQt
{
    QString upperCaseFirst(const std::string &text)
    {
        QString result = QString::fromStdString(text);
        if(!result.isEmpty())
        {
            result[0] = result[0].toUpper();
        }
        return result;
    }
} // namespace YarvoQt
