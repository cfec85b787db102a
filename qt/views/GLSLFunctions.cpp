/*
 * Hands QML the GL renderer's colour-map GLSL source, turned from UTF-8 into QString without other
 * change.
 */
#include "qt/views/GLSLFunctions.h"

#include "rendergl/ColorMapFunctions.h"

namespace YarvoQt
{
    QString GLSLFunctions::jet() const
    {
        return QString::fromUtf8(Yarvo::RenderGL::ColorMapFunctions::jet());
    }

    QString GLSLFunctions::redToGreen() const
    {
        return QString::fromUtf8(Yarvo::RenderGL::ColorMapFunctions::redToGreen());
    }
} // namespace YarvoQt
