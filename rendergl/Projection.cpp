/*
 * Builds 4x4 float view and projection matrices in the OpenGL conventions: lookAt makes a camera
 * basis from eye, target and up, and perspective makes the clip-space projection.
 */
#include "rendergl/Projection.h"

#include <Eigen/Geometry>

#include <cmath>

namespace Yarvo::RenderGL
{
    namespace
    {
        Eigen::Vector3f normalizedIfNonZero(const Eigen::Vector3f &v)
        {
            const float squaredNorm = v.squaredNorm();
            // A zero vector is returned unchanged, which avoids dividing by a zero norm.
            return squaredNorm > 0.F ? Eigen::Vector3f{ v / std::sqrt(squaredNorm) } : v;
        }
    } // namespace

    Eigen::Matrix4f lookAt(const Eigen::Vector3f &eye, const Eigen::Vector3f &target, const Eigen::Vector3f &up)
    {
        const Eigen::Vector3f f = normalizedIfNonZero(target - eye);
        const Eigen::Vector3f s = normalizedIfNonZero(f.cross(normalizedIfNonZero(up)));
        // Needs no normalising: s and f are unit and orthogonal, unless one of them is zero.
        const Eigen::Vector3f u = s.cross(f);
        Eigen::Matrix4f m = Eigen::Matrix4f::Identity();
        m.block<1, 3>(0, 0) = s.transpose();
        m.block<1, 3>(1, 0) = u.transpose();
        // The camera looks down its negative z, so the third row is the negated forward direction.
        m.block<1, 3>(2, 0) = -f.transpose();
        // The translation column is minus the rotation applied to eye; in the third row the
        // negations cancel, so it becomes f.dot(eye).
        m(0, 3) = -s.dot(eye);
        m(1, 3) = -u.dot(eye);
        m(2, 3) = f.dot(eye);
        return m;
    }

    Eigen::Matrix4f perspective(std::size_t width, std::size_t height, float fovy, float near, float far)
    {
        // For example, 1920 by 1080 gives an aspect of about 1.778.
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        // Half-angle tangent: a fovy of pi/2 gives f = 1, so m(1, 1) is 1.
        const float f = std::tan(fovy * 0.5F);
        Eigen::Matrix4f m = Eigen::Matrix4f::Zero();
        m(0, 0) = 1.F / (aspect * f);
        m(1, 1) = 1.F / f;
        // Maps view depth -near to -1 and -far to +1 in normalised device coordinates.
        m(2, 2) = (near + far) / (near - far);
        m(3, 2) = -1.F;
        // Computed in double and rounded once; near 10 and far 10000 give 2 * 10000 * 10 / (10 -
        // 10000), about -20.02.
        m(2, 3) = static_cast<float>(2.0 * double(far) * double(near) / (double(near) - double(far)));
        return m;
    }
} // namespace Yarvo::RenderGL
