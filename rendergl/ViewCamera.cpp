/*
 * Holds eye, target and up, and keeps the view matrix recomputed from them through lookAt on every
 * change. The model matrix is fixed at construction as a half turn about x, which maps the camera
 * frame to the renderer's.
 */
#include "rendergl/ViewCamera.h"

#include "rendergl/Projection.h"

#include <Eigen/Geometry>

namespace Yarvo::RenderGL
{
    namespace
    {
        Eigen::Matrix4f flipAboutX()
        {
            constexpr float pi = 3.14159265358979323846F;
            Eigen::Matrix4f m = Eigen::Matrix4f::Identity();
            // Rotating by pi about x leaves x and negates y and z: the upper 3×3 becomes diag(1,
            // -1, -1).
            m.block<3, 3>(0, 0) = Eigen::AngleAxisf{ pi, Eigen::Vector3f::UnitX() }.toRotationMatrix();
            return m;
        }
    } // namespace

    ViewCamera::ViewCamera()
        : m_eye{ Eigen::Vector3f::Zero() }
        , m_target{ Eigen::Vector3f::Zero() }
        , m_up{ Eigen::Vector3f::UnitY() }
        , m_model{ flipAboutX() }
        , m_view{ lookAt(m_eye, m_target, m_up) }
    {}

    void ViewCamera::setLookAt(const Eigen::Vector3f &eye, const Eigen::Vector3f &target, const Eigen::Vector3f &up)
    {
        m_eye = eye;
        m_target = target;
        m_up = up;
        // The view is rebuilt here so that view() always matches the stored vectors.
        m_view = lookAt(m_eye, m_target, m_up);
    }

    void ViewCamera::lookFromOrigin(const Eigen::Vector3f &centre)
    {
        // The centre's y and z are negated to apply the same flip as the model matrix; centre (10,
        // 20, 500) gives target (10, -20, -500).
        setLookAt(Eigen::Vector3f::Zero(), Eigen::Vector3f{ centre.x(), -centre.y(), -centre.z() },
                  Eigen::Vector3f::UnitY());
    }

    const Eigen::Vector3f &ViewCamera::eye() const
    {
        return m_eye;
    }

    const Eigen::Vector3f &ViewCamera::target() const
    {
        return m_target;
    }

    const Eigen::Vector3f &ViewCamera::up() const
    {
        return m_up;
    }

    const Eigen::Matrix4f &ViewCamera::model() const
    {
        return m_model;
    }

    const Eigen::Matrix4f &ViewCamera::view() const
    {
        return m_view;
    }
} // namespace Yarvo::RenderGL
