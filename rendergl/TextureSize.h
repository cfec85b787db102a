#pragma once

#include <cstddef>

namespace Yarvo::RenderGL::Detail
{
    /// Throws Exceptions::Runtime "Input image has mismatching size. ..." unless the sizes agree.
    void checkSameSize(std::size_t inputWidth,
                       std::size_t inputHeight,
                       std::size_t expectedWidth,
                       std::size_t expectedHeight);
} // namespace Yarvo::RenderGL::Detail
