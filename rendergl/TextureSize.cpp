/*
 * Checks that an input image has the expected width and height, and throws Runtime with both sizes
 * written out when it does not.
 */
#include "rendergl/TextureSize.h"

#include "rendergl/Exceptions.h"

#include <string>

namespace Yarvo::RenderGL::Detail
{
    namespace
    {
        std::string sizeText(std::size_t width, std::size_t height)
        {
            // Formats a size as, for example, "(640, 480)" for width 640 and height 480.
            return "(" + std::to_string(width) + ", " + std::to_string(height) + ")";
        }
    } // namespace

    void checkSameSize(std::size_t inputWidth,
                       std::size_t inputHeight,
                       std::size_t expectedWidth,
                       std::size_t expectedHeight)
    {
        // Each dimension is compared on its own, so a swapped 480 × 640 input fails against 640 ×
        // 480.
        if(inputWidth != expectedWidth || inputHeight != expectedHeight)
        {
            throw Exceptions::Runtime{ "Input image has mismatching size. Input size is "
                                       + sizeText(inputWidth, inputHeight) + ", expected size is "
                                       + sizeText(expectedWidth, expectedHeight) + "." };
        }
    }
} // namespace Yarvo::RenderGL::Detail
