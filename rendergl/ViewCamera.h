#pragma once

#include <Eigen/Core>

namespace Yarvo::RenderGL
{
    /// Where the 3D view looks from and at, in millimetres. The model matrix turns the camera's
    /// frame (x right, y down, z forward) into the renderer's (y up, looking down -z). A plain value.
    class ViewCamera
    {
    public:
        /// Eye and target at the origin: the view is degenerate until the first lookFromOrigin.
        ViewCamera();

        void setLookAt(const Eigen::Vector3f &eye, const Eigen::Vector3f &target, const Eigen::Vector3f &up);

        /// Looks from the camera's origin at the centre, given in the camera's frame.
        void lookFromOrigin(const Eigen::Vector3f &centre);

        const Eigen::Vector3f &eye() const;
        const Eigen::Vector3f &target() const;
        const Eigen::Vector3f &up() const;
        const Eigen::Matrix4f &model() const;
        /// Always lookAt(eye, target, up).
        const Eigen::Matrix4f &view() const;

    private:
        Eigen::Vector3f m_eye;
        Eigen::Vector3f m_target;
        Eigen::Vector3f m_up;
        Eigen::Matrix4f m_model;
        Eigen::Matrix4f m_view;
    };
} // namespace Yarvo::RenderGL
