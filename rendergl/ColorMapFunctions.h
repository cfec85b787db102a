#pragma once

namespace Yarvo::RenderGL::ColorMapFunctions
{
    // GLSL source texts without a version line, pasted into the renderer's shaders and handed to
    // QML's colour bars, so that bars and images show the same colours.

    /// Defines vec3 jet(float t): dark blue at 0, dark red at 1.
    const char *jet();

    /// Defines float linearstep(float, float, float) and vec3 redToGreen(float t): five colour stops
    /// at t = 0, 0.25, 0.5, 0.75 and 1.
    const char *redToGreen();
} // namespace Yarvo::RenderGL::ColorMapFunctions
