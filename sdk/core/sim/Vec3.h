/*
 * A plain 3D vector of doubles with value arithmetic: componentwise sum and difference, scaling
 * with the scalar on the left only, dot and cross products, and Euclidean length.
 */
#pragma once

#include <cmath>

namespace Yarvo::Sim
{
    struct Vec3
    {
        double x = 0.;
        double y = 0.;
        double z = 0.;

        friend Vec3 operator+(Vec3 a, Vec3 b)
        {
            return { a.x + b.x, a.y + b.y, a.z + b.z };
        }
        friend Vec3 operator-(Vec3 a, Vec3 b)
        {
            return { a.x - b.x, a.y - b.y, a.z - b.z };
        }
        friend Vec3 operator*(double s, Vec3 a)
        {
            return { s * a.x, s * a.y, s * a.z };
        }
        friend double dot(Vec3 a, Vec3 b)
        {
            return a.x * b.x + a.y * b.y + a.z * b.z;
        }
        friend Vec3 cross(Vec3 a, Vec3 b)
        {
            return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
        }
        friend double length(Vec3 a)
        {
            return std::sqrt(dot(a, a));
        }
        // Needs a non-zero vector, since it divides by the length.
        friend Vec3 normalized(Vec3 a)
        {
            return (1. / length(a)) * a;
        }
    };
} // namespace Yarvo::Sim
