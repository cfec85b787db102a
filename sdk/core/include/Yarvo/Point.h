#pragma once

namespace Yarvo
{
    /// A point in millimetres.
    struct PointXYZ
    {
        float x = 0.F;
        float y = 0.F;
        float z = 0.F;

        friend bool operator==(const PointXYZ &a, const PointXYZ &b)
        {
            return a.x == b.x && a.y == b.y && a.z == b.z;
        }

        friend bool operator!=(const PointXYZ &a, const PointXYZ &b)
        {
            return !(a == b);
        }
    };

    /// A point in millimetres with a fourth component (1 for a valid point).
    struct PointXYZW
    {
        float x = 0.F;
        float y = 0.F;
        float z = 0.F;
        float w = 0.F;
    };

    struct NormalXYZ
    {
        float x = 0.F;
        float y = 0.F;
        float z = 0.F;
    };
} // namespace Yarvo
