#pragma once

#include "sdk/core/src/LeafTexts.h"

namespace Yarvo::Detail
{
    /// Throws the record's own error when a text does not fit its CameraInfo leaf.
    void checkCameraInfoTexts(const LeafTexts &texts);
} // namespace Yarvo::Detail
