#pragma once

#include "Yarvo/PointCloud.h"

#include <string>

namespace Yarvo::Detail
{
    /// PLY binary little-endian: per vertex x y z float, red green blue uchar (sRGB), nx ny nz float.
    /// Ordered writes all width x height vertices (NaN where there is no point), unordered only
    /// the valid ones.
    void writePly(const std::string &path, const PointCloud &cloud, bool ordered);

    /// ASCII, one "x y z" line per valid point.
    void writeXyz(const std::string &path, const PointCloud &cloud);

    /// PCD 0.7 binary, organised width x height: x y z float and rgb packed in 4 bytes.
    void writePcd(const std::string &path, const PointCloud &cloud);
} // namespace Yarvo::Detail
