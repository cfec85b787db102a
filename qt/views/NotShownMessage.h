#pragma once

#include <QString>

namespace YarvoQt
{
    class FrameBase;

    /// What the user is told about a new frame that the views cannot draw in full: that it is too
    /// large to draw at all (its box then is beside the point), or else that a 3D frame's
    /// region-of-interest box cannot be formed. Empty for a frame drawn in full. GUI thread.
    QString notShownMessage(const FrameBase &frame);
} // namespace YarvoQt
