#pragma once

namespace Yarvo::RenderGL
{
    /// Loads the GL entry points beyond OpenGL 1.x for the current context and requires OpenGL
    /// 3.0. The entry points are process-wide; calling it again is harmless.
    void initializeGlew();
} // namespace Yarvo::RenderGL
