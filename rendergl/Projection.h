#pragma once

#include <Eigen/Core>

#include <cstddef>

namespace Yarvo::RenderGL
{
    /// The right-handed look-at matrix. A zero direction is left unnormalised, so eye == target
    /// gives a zero rotation block instead of NaN.
    Eigen::Matrix4f lookAt(const Eigen::Vector3f &eye, const Eigen::Vector3f &target, const Eigen::Vector3f &up);

    /// The usual OpenGL perspective projection; fovy in radians.
    Eigen::Matrix4f perspective(std::size_t width, std::size_t height, float fovy, float near, float far);
} // namespace Yarvo::RenderGL
