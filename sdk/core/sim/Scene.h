#pragma once

#include "sdk/core/sim/Vec3.h"

#include <optional>

namespace Yarvo::Sim
{
    /// Where a ray meets the scene: distance along the ray, unit normal facing the ray, and the
    /// surface's linear albedo per channel.
    struct SurfaceHit
    {
        double distance = 0.;
        Vec3 normal;
        Vec3 albedo;
    };

    /// The fixed procedural scene, in a world frame whose floor is the plane z = 0 (z up): a
    /// floor, a checkerboard calibration board lying on it, two boxes and two spheres. The
    /// camera looks down at the floor from about 1000 mm. `phase` moves one sphere, so that
    /// successive captures differ the way live capture of a moving object does.
    class Scene
    {
    public:
        explicit Scene(double phase);

        std::optional<SurfaceHit> trace(Vec3 origin, Vec3 direction) const;

        /// Whether anything lies on the segment from `from` to just short of `to`.
        bool occluded(Vec3 from, Vec3 to) const;

        /// The camera's pose: position and its x (image right), y (image down) and z (forward) axes.
        struct Pose
        {
            Vec3 position;
            Vec3 xAxis;
            Vec3 yAxis;
            Vec3 zAxis;
        };
        static Pose cameraPose();
        /// The projector sits beside the camera; surfaces it cannot light give no points.
        static Vec3 projectorPosition();

    private:
        Vec3 m_movingSphereCenter;
    };
} // namespace Yarvo::Sim
