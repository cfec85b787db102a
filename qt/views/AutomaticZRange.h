#pragma once

#include "qt/frames/RangeF.h"

namespace YarvoQt
{
    /// The depth range that a frame's points are coloured by when the user has set none, from the
    /// frame's own range: that range, widened a little when all the points lie at one depth, so
    /// that a flat frame has a colour scale too.
    RangeF automaticZRange(const RangeF &frameZRange);
} // namespace YarvoQt
