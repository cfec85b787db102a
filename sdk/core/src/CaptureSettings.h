#pragma once

#include "Yarvo/Settings.h"
#include "Yarvo/Settings2D.h"
#include "sdk/core/sim/CaptureParameters.h"

namespace Yarvo::Detail
{
    /// The colour balance under which the camera's sensor gives neutral colours: its default.
    struct NeutralBalance
    {
        double red = 1.;
        double green = 1.;
        double blue = 1.;
    };

    /// The values a capture renders with; unset nodes take the camera's defaults. Throws
    /// Exceptions::Runtime when the settings have no acquisition.
    Sim::CaptureParameters captureParameters(const Settings &settings, const NeutralBalance &neutral);
    Sim::CaptureParameters captureParameters(const Settings2D &settings, const NeutralBalance &neutral);
} // namespace Yarvo::Detail
