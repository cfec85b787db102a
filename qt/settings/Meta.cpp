/*
 * Holds a setting's fixed display data and tidies the description once, at construction, so that
 * hard-wrapped text reflows while paragraph breaks survive.
 */
#include "qt/settings/Meta.h"

#include <QRegularExpression>

namespace YarvoQt::Settings
{
    namespace
    {
        // A CR LF, LF CR, LF or CR with no further line break on either side.
        QString joinWrappedLines(QString text)
        {
            // Compiled once and shared by all calls. Example: "a\nb" becomes "a b", while "a\n\nb"
            // is kept, since each break there has another break beside it.
            static const QRegularExpression singleBreak{ "(?<![\r\n])(\r?\n|\n?\r)(?![\r\n])" };
            return text.replace(singleBreak, " ");
        }
    } // namespace

    Meta::Meta(const QString &label, const QString &description, int priority, MutabilityWhileCapturing mutability)
        : m_label{ label }
        , m_description{ joinWrappedLines(description) }
        , m_priority{ priority }
        , m_mutability{ mutability }
    {}

    Meta::Meta(const QString &label)
        : Meta{ label, QString{}, 1, Immutable }
    {}

    const QString &Meta::label() const
    {
        return m_label;
    }

    const QString &Meta::description() const
    {
        return m_description;
    }

    int Meta::priority() const
    {
        return m_priority;
    }

    Meta::MutabilityWhileCapturing Meta::mutabilityWhileCapturing() const
    {
        return m_mutability;
    }
} // namespace YarvoQt::Settings
