#pragma once

#include <QString>

#include <string>

namespace YarvoQt
{
    /// The text of a setting or value that has none.
    inline const QString notAvailableText = QStringLiteral("N/A");

    /// An SDK text (UTF-8) as shown in the information trees: its first character upper-cased.
    QString upperCaseFirst(const std::string &text);

    /// The value in fixed notation with the given decimals, rounded as the C++ library's fixed
    /// notation rounds (an exact half to the even neighbour: 0.125 gives 0.12).
    QString fixedText(double value, int decimals);
} // namespace YarvoQt
