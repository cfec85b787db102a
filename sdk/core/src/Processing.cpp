/*
 * Both overloads return immediately without using their argument.
 */
#include "Yarvo/Processing.h"

namespace Yarvo::Detail
{
    void waitUntilProcessingIsComplete(const PointCloud &)
    {
    }

    void waitUntilProcessingIsComplete(const Frame2D &)
    {
    }
} // namespace Yarvo::Detail
