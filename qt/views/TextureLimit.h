#pragma once

#include <QString>

namespace YarvoQt
{
    class FrameBase;

    /// The largest texture side of the OpenGL driver, asked once: of the context current on the
    /// calling thread, or else of a context of its own (GUI thread). No limit without OpenGL.
    int maxTextureSize();

    /// Whether both sides of the frame lie within that limit, so its textures can be made.
    bool fitsTextureLimit(const FrameBase &frame);

    /// What the user is told about a frame that does not fit.
    QString tooLargeToShowMessage(const FrameBase &frame);
} // namespace YarvoQt
