/*
 * Builds a scene from a bounded floor, a checkerboard board and two boxes standing on it, and two
 * spheres, and intersects rays with it. Each trace runs every surface's own intersection routine
 * and keeps the nearest hit beyond a small epsilon, together with its normal and an albedo chosen
 * per surface. Occluded reuses trace along a segment. The only per-instance state is the moving
 * sphere's centre, which phase sets at construction; the camera and projector poses are static and
 * need no instance.
 */
#include "sdk/core/sim/Scene.h"

#include <array>
#include <cmath>
#include <limits>

namespace Yarvo::Sim
{
    namespace
    {
        constexpr double pi = 3.14159265358979323846;
        // Hits closer than this along the ray are ignored, so a ray cast from a surface does not
        // hit that surface again. Ray components smaller than this count as parallel to a box
        // face.
        constexpr double epsilon = 1e-6;

        struct Box
        {
            Vec3 min;
            Vec3 max;
            Vec3 albedo;
            bool checkerboardTop;
        };

        struct Sphere
        {
            Vec3 center;
            double radius;
            Vec3 albedo;
        };

        // The calibration board: 9 x 7 squares of 25 mm inside a 20 mm white margin, 6 mm thick.
        constexpr double boardSquare = 25.;
        constexpr double boardMargin = 20.;
        const Vec3 boardMin{ -390., 30., 0. };
        // The board is 9 x 25 + 2 x 20 = 265 mm in x and 7 x 25 + 2 x 20 = 215 mm in y, so it
        // covers x from -390 to -125 and y from 30 to 245.
        const Vec3 boardMax{ -390. + 9 * boardSquare + 2 * boardMargin, 30. + 7 * boardSquare + 2 * boardMargin, 6. };

        const std::array<Box, 3> boxes{ {
            { boardMin, boardMax, { 0.85, 0.85, 0.85 }, true },
            { { 110., -170., 0. }, { 270., -40., 110. }, { 0.70, 0.18, 0.12 }, false },
            { { -200., -260., 0. }, { -90., -150., 60. }, { 0.15, 0.30, 0.75 }, false },
        } };

        const Sphere fixedSphere{ { 280., 160., 45. }, 45., { 0.80, 0.70, 0.10 } };
        constexpr double movingSphereRadius = 70.;
        const Vec3 movingSphereAlbedo{ 0.15, 0.60, 0.20 };

        constexpr double floorHalfWidth = 2000.;
        constexpr double floorNear = -1500.;
        constexpr double floorFar = 3000.;

        Vec3 floorAlbedo(Vec3 p)
        {
            // Faint planks, so that the floor is not a flat colour.
            const double plank = std::floor(p.y / 120.);
            const double shade = 0.04 * std::sin(plank * 2.3) + 0.02 * std::sin(p.x / 37. + plank);
            return { 0.58 + shade, 0.47 + shade, 0.34 + shade };
        }

        Vec3 boardAlbedo(Vec3 p)
        {
            const double u = p.x - boardMin.x - boardMargin;
            const double v = p.y - boardMin.y - boardMargin;
            if(u < 0 || v < 0 || u >= 9 * boardSquare || v >= 7 * boardSquare)
            {
                return { 0.85, 0.85, 0.85 };
            }
            // Squares alternate by the parity of column plus row, and the corner square (0, 0) is
            // dark. For example, u = 30, v = 10 is column 1, row 0, sum 1, so it is light.
            const bool dark = (static_cast<int>(u / boardSquare) + static_cast<int>(v / boardSquare)) % 2 == 0;
            return dark ? Vec3{ 0.04, 0.04, 0.04 } : Vec3{ 0.85, 0.85, 0.85 };
        }

        /// Slab test; fills distance and the normal of the face that was entered.
        bool intersect(const Box &box, Vec3 o, Vec3 d, double &distance, Vec3 &normal)
        {
            // Keeps the largest entry distance over the three slabs and the smallest exit
            // distance, since the ray is inside the box only between them. axisNear records the
            // slab entered last, which is the face that was hit.
            double tNear = -std::numeric_limits<double>::infinity();
            double tFar = std::numeric_limits<double>::infinity();
            int axisNear = 0;
            const double os[3] = { o.x, o.y, o.z };
            const double ds[3] = { d.x, d.y, d.z };
            const double mins[3] = { box.min.x, box.min.y, box.min.z };
            const double maxs[3] = { box.max.x, box.max.y, box.max.z };
            for(int axis = 0; axis < 3; ++axis)
            {
                if(std::abs(ds[axis]) < epsilon)
                {
                    if(os[axis] < mins[axis] || os[axis] > maxs[axis])
                    {
                        return false;
                    }
                    continue;
                }
                double t0 = (mins[axis] - os[axis]) / ds[axis];
                double t1 = (maxs[axis] - os[axis]) / ds[axis];
                if(t0 > t1)
                {
                    std::swap(t0, t1);
                }
                if(t0 > tNear)
                {
                    tNear = t0;
                    axisNear = axis;
                }
                tFar = std::min(tFar, t1);
            }
            // A tNear at or below epsilon is rejected as well, so a box that holds the ray origin,
            // or lies behind it, is not hit.
            if(tNear > tFar || tNear <= epsilon)
            {
                return false;
            }
            distance = tNear;
            double n[3] = { 0., 0., 0. };
            // The normal points against the ray along the entered axis. A ray going down (d.z < 0)
            // that enters through the top gets (0, 0, 1).
            n[axisNear] = ds[axisNear] > 0 ? -1. : 1.;
            normal = { n[0], n[1], n[2] };
            return true;
        }

        bool intersect(const Sphere &sphere, Vec3 o, Vec3 d, double &distance, Vec3 &normal)
        {
            const Vec3 oc = o - sphere.center;
            const double b = dot(oc, d);
            const double c = dot(oc, oc) - sphere.radius * sphere.radius;
            const double discriminant = b * b - c;
            if(discriminant < 0)
            {
                return false;
            }
            // The quadratic's leading term is taken as 1, so d must be a unit vector. Only the
            // nearer root is used: when it lies behind the origin, as it does for an origin inside
            // the sphere, the ray misses even though the far root is ahead.
            const double t = -b - std::sqrt(discriminant);
            if(t <= epsilon)
            {
                return false;
            }
            distance = t;
            normal = (1. / sphere.radius) * (o + t * d - sphere.center);
            return true;
        }

        bool intersectFloor(Vec3 o, Vec3 d, double &distance)
        {
            if(d.z >= -epsilon)
            {
                return false;
            }
            const double t = -o.z / d.z;
            const Vec3 p = o + t * d;
            if(t <= epsilon || std::abs(p.x) > floorHalfWidth || p.y < floorNear || p.y > floorFar)
            {
                return false;
            }
            distance = t;
            return true;
        }
    } // namespace

    // The sphere rests on the floor, with z equal to its radius, and sweeps an ellipse with x from
    // -70 to 110 and y from 160 to 220. Phase 0 puts it at (20, 220, 70).
    Scene::Scene(double phase)
        : m_movingSphereCenter{ 20. + 90. * std::sin(phase), 190. + 30. * std::cos(phase), movingSphereRadius }
    {}

    std::optional<SurfaceHit> Scene::trace(Vec3 origin, Vec3 direction) const
    {
        std::optional<SurfaceHit> best;
        double distance = 0.;
        Vec3 normal;
        // Keeps the hit with the smallest distance. On an exact tie the surface tested first
        // stays, because the comparison is strict.
        const auto consider = [&](double t, Vec3 n, Vec3 albedo) {
            if(!best || t < best->distance)
            {
                best = SurfaceHit{ t, n, albedo };
            }
        };
        if(intersectFloor(origin, direction, distance))
        {
            consider(distance, { 0., 0., 1. }, floorAlbedo(origin + distance * direction));
        }
        for(const Box &box : boxes)
        {
            if(intersect(box, origin, direction, distance, normal))
            {
                const Vec3 p = origin + distance * direction;
                const bool top = normal.z > 0.5;
                consider(distance, normal, box.checkerboardTop && top ? boardAlbedo(p) : box.albedo);
            }
        }
        const Sphere movingSphere{ m_movingSphereCenter, movingSphereRadius, movingSphereAlbedo };
        for(const Sphere &sphere : { fixedSphere, movingSphere })
        {
            if(intersect(sphere, origin, direction, distance, normal))
            {
                consider(distance, normal, sphere.albedo);
            }
        }
        return best;
    }

    bool Scene::occluded(Vec3 from, Vec3 to) const
    {
        const Vec3 span = to - from;
        const double spanLength = length(span);
        const auto hit = trace(from, (1. / spanLength) * span);
        // The 0.5 mm slack stops the surface at `to` itself, which trace finds at about
        // spanLength, from counting as a blocker. from and to must differ, since span is divided
        // by its length.
        return hit && hit->distance < spanLength - 0.5;
    }

    Scene::Pose Scene::cameraPose()
    {
        // Looking down at the floor origin from 1000 mm, tilted 17 degrees from straight down.
        const double elevation = 73. * pi / 180.;
        // With an elevation of 73 degrees, zAxis is about (0, 0.292, -0.956) and the position
        // -1000 zAxis is about (0, -292, 956). The camera is therefore 1000 mm from the floor
        // origin, and zAxis points straight at it.
        const Vec3 zAxis{ 0., std::cos(elevation), -std::sin(elevation) };
        const Vec3 xAxis{ 1., 0., 0. };
        const Vec3 yAxis = cross(zAxis, xAxis);
        return { -1000. * zAxis, xAxis, yAxis, zAxis };
    }

    Vec3 Scene::projectorPosition()
    {
        const Pose pose = cameraPose();
        return pose.position + 150. * pose.xAxis;
    }
} // namespace Yarvo::Sim
