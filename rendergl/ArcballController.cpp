/*
 * Turns mouse presses, drags and wheel steps into camera moves around the camera's target. A
 * rotate press records a sphere point, the view's inverse rotation, the eye offset and the up
 * vector. Each later drag rebuilds the camera from those press-time values, so rotations do not
 * accumulate rounding drift. Pan shifts eye and target together by an amount relative to the item
 * size. The wheel scales the eye's distance to the target within limits. Moves act only once a
 * previous position exists.
 */
#include "rendergl/ArcballController.h"

#include "rendergl/ViewCamera.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

#include <algorithm>
#include <cmath>

namespace Yarvo::RenderGL
{
    namespace
    {
        constexpr float panScale = 400.F; // millimetres for a drag across the whole item
        // These bound the eye-to-target distance the wheel keeps, in the same units as panScale.
        constexpr float minDistance = 10.F;
        constexpr float maxDistance = 15000.F;

        /// Maps an item position onto the unit sphere; outside the sphere onto its rim (z = 0).
        Eigen::Vector3f spherePoint(int x, int y, int width, int height)
        {
            // The radius is half the shorter side. Example: on a 200 x 100 item, r = 50, so (100,
            // 50) maps to (0, 0, 1). At (200, 50), px = 2, which lands on the rim at (1, 0, 0).
            const float r = 0.5F * static_cast<float>(std::min(width, height));
            const float px = (static_cast<float>(x) - 0.5F * static_cast<float>(width)) / r;
            const float py = (0.5F * static_cast<float>(height) - static_cast<float>(y)) / r;
            const float squared = px * px + py * py;
            if(squared <= 1.F)
            {
                return { px, py, std::sqrt(1.F - squared) };
            }
            const float length = std::sqrt(squared);
            return { px / length, py / length, 0.F };
        }

        /// The inverse rotation block of a view matrix; none while the view is degenerate (eye ==
        /// target), where dividing by the zero determinant would leave the camera NaN for good.
        std::optional<Eigen::Matrix3f> inverseRotation(const Eigen::Matrix4f &view)
        {
            const Eigen::Matrix3f rotation = view.block<3, 3>(0, 0);
            if(rotation.determinant() == 0.F)
            {
                return std::nullopt;
            }
            return rotation.inverse();
        }
    } // namespace

    ArcballController::ArcballController(ViewCamera &camera)
        : m_camera{ &camera }
    {}

    void ArcballController::mousePress(Button button, int x, int y, int width, int height)
    {
        resetLastPosition();
        if(button != Button::Rotate)
        {
            return;
        }
        m_pressPoint = spherePoint(x, y, width, height);
        // With a zero current point, the first rotate() gives an identity rotation, so the camera
        // keeps its press pose.
        m_currentPoint = Eigen::Vector3f::Zero();
        m_rotating = true;
        m_pressInverseView = inverseRotation(m_camera->view());
        m_pressOffset = m_camera->eye() - m_camera->target();
        m_pressUp = m_camera->up();
        rotate();
    }

    bool ArcballController::mouseMove(Button button, int x, int y, int width, int height)
    {
        bool changed = false;
        // After a press or release there is no last position, so this move only records one.
        if(m_lastX && m_lastY)
        {
            switch(button)
            {
                case Button::Pan:
                    pan(x, y, width, height);
                    changed = true;
                    break;
                case Button::Rotate:
                    rotateTo(x, y, width, height);
                    changed = true;
                    break;
                case Button::Other:
                    break;
            }
        }
        m_lastX = x;
        m_lastY = y;
        return changed;
    }

    void ArcballController::mouseRelease(Button button)
    {
        resetLastPosition();
        if(button == Button::Rotate && m_rotating)
        {
            endRotation();
        }
    }

    void ArcballController::resetLastPosition()
    {
        m_lastX.reset();
        m_lastY.reset();
    }

    void ArcballController::rotateTo(int x, int y, int width, int height)
    {
        // This compares against the previous move's position, because mouseMove stores x and y
        // only after calling here.
        const bool atLastPosition = m_lastX && m_lastY && x == *m_lastX && y == *m_lastY;
        if(!m_rotating || atLastPosition)
        {
            return;
        }
        m_currentPoint = spherePoint(x, y, width, height);
        rotate();
    }

    void ArcballController::endRotation()
    {
        m_pressPoint = Eigen::Vector3f::Zero();
        m_currentPoint = Eigen::Vector3f::Zero();
        m_rotating = false;
    }

    void ArcballController::wheel(float delta)
    {
        // Zoom is ignored while rotating, because rotate() rebuilds the eye from the press-time
        // offset and would undo it.
        if(m_rotating)
        {
            return;
        }
        // Example: a delta of 120 gives s = 1.15^-8, about 0.33, which moves the eye to a third of
        // its distance. A negative delta moves it away.
        const auto s = static_cast<float>(std::pow(static_cast<double>(1.15F), static_cast<double>(delta / -15.F)));
        const Eigen::Vector3f &target = m_camera->target();
        const Eigen::Vector3f newEye = target + s * (m_camera->eye() - target);
        const float n = (newEye - target).norm();
        const float o = (m_camera->eye() - target).norm();
        const bool inRange = n >= minDistance && n <= maxDistance;
        // Outside the range, a move is still taken if it heads back: below minDistance only
        // outward, above maxDistance only inward. Example: at 20000, zooming in to about 6540 is
        // allowed.
        const bool comingCloser = n < minDistance ? n > o : n <= o;
        if(inRange || comingCloser)
        {
            m_camera->setLookAt(newEye, target, m_camera->up());
        }
    }

    void ArcballController::rotate()
    {
        if(!m_pressInverseView)
        {
            return;
        }
        // The clamp guards against rounding that pushes the dot of two unit vectors just over 1,
        // where acos would give NaN.
        const float d = std::min(m_pressPoint.dot(m_currentPoint), 1.F);
        const auto angle = static_cast<float>(std::acos(static_cast<double>(d)));
        Eigen::Vector3f axis = m_pressPoint.cross(m_currentPoint);
        if(axis.squaredNorm() > 0.F)
        {
            axis.normalize();
        }
        // The axis is in view space, and the press-time inverse rotation turns it into world
        // space.
        const Eigen::Vector3f worldAxis = *m_pressInverseView * axis;
        // The angle is negated because turning the camera the opposite way makes the scene appear
        // to follow the drag.
        const float halfAngle = -angle / 2.F;
        const Eigen::Vector3f vector = worldAxis * std::sin(halfAngle);
        // Applied as a rotation (Eigen's q * v), so the zero axis of the press leaves vectors as they are.
        const Eigen::Quaternionf rotation{ std::cos(halfAngle), vector.x(), vector.y(), vector.z() };
        const Eigen::Vector3f target = m_camera->target();
        m_camera->setLookAt(target + rotation * m_pressOffset, target, rotation * m_pressUp);
    }

    void ArcballController::pan(int x, int y, int width, int height)
    {
        // These are fractions of the item size, with y flipped so that up is positive. Example: a
        // 200-pixel drag right on an 800-pixel item gives dx = 0.25, a move of 100 along the
        // view's x.
        const float dx = static_cast<float>(x - *m_lastX) / static_cast<float>(width);
        const float dy = static_cast<float>(*m_lastY - y) / static_cast<float>(height);
        if(dx == 0.F && dy == 0.F)
        {
            return;
        }
        const auto inverseView = inverseRotation(m_camera->view());
        if(!inverseView)
        {
            return;
        }
        // The offset is negated and applied to eye and target alike, so the view slides without
        // turning.
        const Eigen::Vector3f t = *inverseView * Eigen::Vector3f{ -panScale * dx, -panScale * dy, 0.F };
        m_camera->setLookAt(m_camera->eye() + t, m_camera->target() + t, m_camera->up());
    }
} // namespace Yarvo::RenderGL
