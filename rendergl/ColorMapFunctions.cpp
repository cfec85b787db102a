/*
 * Returns GLSL function definitions as string literals, which live for the whole program, so the
 * returned pointers never dangle.
 */
#include "rendergl/ColorMapFunctions.h"

namespace Yarvo::RenderGL::ColorMapFunctions
{
    const char *jet()
    {
        // Each channel is a tent clamped to [0, 1]: t = 0 gives (0, 0, 0.5), t = 0.5 gives (0.5,
        // 1, 0.5) and t = 1 gives (0.5, 0, 0).
        return "vec3 jet(float t) {\n"
               "    return clamp(vec3(1.5) - abs(4.0 * vec3(t) + vec3(-3, -2, -1)), vec3(0), vec3(1));\n"
               "}\n";
    }

    const char *redToGreen()
    {
        // The mixes are chained. Outside its quarter each linearstep is 0 or 1, so t = 0.375 ends
        // as mix(col1, col2, 0.5), and the later mixes leave it unchanged.
        return "float linearstep(float edge0, float edge1, float x) {\n"
               "   return  clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);\n"
               "}\n"
               "vec3 redToGreen(float t) {\n"
               "    const vec3 col0 = vec3(219, 67, 37) / 255.; \n"
               "    const vec3 col1 = vec3(237, 162, 71) / 255.;\n"
               "    const vec3 col2 = vec3(230, 225, 188) / 255.;\n"
               "    const vec3 col3 = vec3(87, 196, 173) / 255.;\n"
               "    const vec3 col4 = vec3(0, 97, 100) / 255.;\n"
               "    vec3 color = mix(col0, col1,  linearstep(0.0/4.0, 1.0/4.0, t));\n"
               "    color      = mix(color, col2, linearstep(1.0/4.0, 2.0/4.0, t));\n"
               "    color      = mix(color, col3, linearstep(2.0/4.0, 3.0/4.0, t));\n"
               "    color      = mix(color, col4, linearstep(3.0/4.0, 4.0/4.0, t));\n"
               "    return color;\n"
               "}\n";
    }
} // namespace Yarvo::RenderGL::ColorMapFunctions
