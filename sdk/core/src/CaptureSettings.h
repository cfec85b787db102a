#pragma once

#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "sdk/core/sim/CaptureParameters.h"

namespace Yarvo::Detail
{
    /// The values a capture renders with; unset nodes take the camera's defaults. Throws
    /// Exceptions::Runtime when the settings have no acquisition.
    Sim::CaptureParameters captureParameters(const Settings &settings);
    Sim::CaptureParameters captureParameters(const Settings2D &settings);
} // namespace Yarvo::Detail
