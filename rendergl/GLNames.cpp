/*
 * Maps GL error codes and shader types to their GL names for exception texts, each by a linear
 * search of a small constant table of value and name pairs.
 */
#include "rendergl/GLNames.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Yarvo::RenderGL
{
    namespace
    {
        using NameTable = std::pair<std::uint32_t, const char *>;

        // The values are GL's; written out so that naming needs no GL header.
        constexpr NameTable glErrorNames[] = {
            { 0x0000, "GL_NO_ERROR" },
            { 0x0500, "GL_INVALID_ENUM" },
            { 0x0501, "GL_INVALID_VALUE" },
            { 0x0502, "GL_INVALID_OPERATION" },
            { 0x0503, "GL_STACK_OVERFLOW" },
            { 0x0504, "GL_STACK_UNDERFLOW" },
            { 0x0505, "GL_OUT_OF_MEMORY" },
            { 0x0506, "GL_INVALID_FRAMEBUFFER_OPERATION" },
        };

        constexpr NameTable shaderTypeNames[] = {
            { 0x8B31, "GL_VERTEX_SHADER" },
            { 0x8B30, "GL_FRAGMENT_SHADER" },
            { 0x8DD9, "GL_GEOMETRY_SHADER" },
            { 0x8E87, "GL_TESS_EVALUATION_SHADER" },
            { 0x8E88, "GL_TESS_CONTROL_SHADER" },
            { 0x91B9, "GL_COMPUTE_SHADER" },
        };

        // N is deduced from the array, so std::begin and std::end cover the whole table without a
        // separate count.
        template<std::size_t N>
        std::string nameOf(const NameTable (&table)[N], std::uint32_t value, const char *kind)
        {
            // The first entry with the value wins; each table holds each value once.
            const auto *found = std::find_if(std::begin(table), std::end(table), [value](const NameTable &entry) {
                return entry.first == value;
            });
            if(found != std::end(table))
            {
                return found->second;
            }
            // The fallback prints the value in decimal: 0x0507 gives "Unknown GL_ERROR { 1287 }".
            return std::string{ "Unknown " } + kind + " { " + std::to_string(value) + " }";
        }
    } // namespace

    std::string glErrorName(std::uint32_t errorCode)
    {
        return nameOf(glErrorNames, errorCode, "GL_ERROR");
    }

    std::string shaderTypeName(std::uint32_t shaderType)
    {
        return nameOf(shaderTypeNames, shaderType, "GL_SHADER_TYPE");
    }
} // namespace Yarvo::RenderGL
