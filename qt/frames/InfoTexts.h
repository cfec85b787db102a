#pragma once

#include <QString>

#include <string>

namespace YarvoQt
{
    /// The text of a setting or value that has none.
    inline const QString notAvailableText = QStringLiteral("N/A");

    /// An SDK text (UTF-8) as shown in the information trees: its first character upper-cased.
    QString upperCaseFirst(const std::string &text);
} // namespace YarvoQt
