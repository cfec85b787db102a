#pragma once

#include "sdk/core/src/RecordTexts.h"
#include "sdk/core/src/StateValues.h"
#include "sdk/core/src/LeafTexts.h"
#include "sdk/datamodel/CameraInfo.h"
#include "sdk/datamodel/CameraState.h"

namespace Yarvo::Detail
{
    /// Throws the record's own error when a text does not fit its leaf (a damaged frame file).
    CameraInfo toCameraInfo(const LeafTexts &texts);
    CameraState toCameraState(const StateValues &state);
} // namespace Yarvo::Detail
