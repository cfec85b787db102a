/*
 * Turns SDK schema strings into the Meta objects and child names that the settings tree builders
 * file nodes under.
 */
#include "qt/settings/SdkNodeMeta.h"

namespace YarvoQt::Settings
{
    std::unique_ptr<Meta> makeMeta(const QString &label,
                                   const char *description,
                                   int priority,
                                   Meta::MutabilityWhileCapturing mutability)
    {
        return std::make_unique<Meta>(label, description ? QString::fromUtf8(description) : QString{}, priority, mutability);
    }

    QString childName(const char *sdkName)
    {
        QString name = QString::fromUtf8(sdkName);
        // Without this guard, an empty SDK name would index past the end of the QString.
        if(!name.isEmpty())
        {
            name[0] = name[0].toLower();
        }
        return name;
    }
} // namespace YarvoQt::Settings
