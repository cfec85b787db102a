#pragma once

#include "qt/settings/Meta.h"

#include <QString>

#include <memory>

namespace YarvoQt::Settings
{
    /// Every setting that stands for an SDK node may change during live capture only while a single
    /// acquisition is in use.
    constexpr Meta::MutabilityWhileCapturing sdkNodeMutability = Meta::MutableOnlyInSingleAcquisitionLiveMode;

    /// The Meta of a node built from the SDK's settings schema; a null description gives an empty one.
    std::unique_ptr<Meta> makeMeta(const QString &label,
                                   const char *description,
                                   int priority,
                                   Meta::MutabilityWhileCapturing mutability = sdkNodeMutability);

    /// The name a node is filed under: the SDK node's name with its first character lower-cased
    /// ("RegionOfInterest" files as "regionOfInterest").
    QString childName(const char *sdkName);
} // namespace YarvoQt::Settings
