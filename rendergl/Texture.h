#pragma once

#include <cstdint>

namespace Yarvo::RenderGL
{
    /// Makes a 2D texture of one level with clamped edges and nearest sampling and allocates its
    /// storage without data; leaves it bound to GL_TEXTURE_2D. The name is stored in `texture`
    /// before anything is checked, so the caller owns it even when a later step throws.
    void createTexture(std::uint32_t &texture,
                       std::int32_t internalformat,
                       std::uint32_t format,
                       std::uint32_t type,
                       std::int32_t width,
                       std::int32_t height);

    /// Deletes the texture if there is one and sets the name to 0.
    void deleteTexture(std::uint32_t &texture) noexcept;
} // namespace Yarvo::RenderGL
