#pragma once

#include "Yarvo/Frame2D.h"
#include "Yarvo/PointCloud.h"

namespace Yarvo::Detail
{
    /// A captured frame's data is complete when capture returns, so these return at once; they
    /// are the point after which callers may rely on the data.
    void waitUntilProcessingIsComplete(const PointCloud &pointCloud);
    void waitUntilProcessingIsComplete(const Frame2D &frame);
} // namespace Yarvo::Detail
