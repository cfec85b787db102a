#pragma once

#include <Eigen/Core>

#include <optional>

namespace Yarvo::RenderGL
{
    class ViewCamera;

    /// Mouse control of a ViewCamera: orbit the eye around the target, pan eye and target together,
    /// zoom within 10 to 15000 mm of the target. Positions are integer pixels, y growing downwards.
    class ArcballController
    {
    public:
        enum class Button
        {
            Rotate = 0,
            Pan = 1,
            Other = 2,
        };

        /// The camera must outlive the controller.
        explicit ArcballController(ViewCamera &camera);

        void mousePress(Button button, int x, int y, int width, int height);
        /// Whether the camera may have changed. The first move after a press only records the position.
        bool mouseMove(Button button, int x, int y, int width, int height);
        void mouseRelease(Button button);
        /// delta in degrees; one wheel notch is 15. Ignored while rotating.
        void wheel(float delta);

        // The parts the mouse handlers are made of.
        /// Forgets the last position, so the next move only records its own.
        void resetLastPosition();
        /// Turns the eye for the pointer at (x, y), whatever the button, without recording the
        /// position. Does nothing when no rotation runs or (x, y) is the last position.
        void rotateTo(int x, int y, int width, int height);
        /// Ends a rotation but keeps the last position.
        void endRotation();

    private:
        void rotate();
        void pan(int x, int y, int width, int height);

        ViewCamera *m_camera;
        // What the rotation measures from, taken at the press; absent when the view then could not
        // be inverted (the camera had never been aimed), which makes the rotation do nothing.
        std::optional<Eigen::Matrix3f> m_pressInverseView;
        Eigen::Vector3f m_pressOffset = Eigen::Vector3f::Zero();
        Eigen::Vector3f m_pressUp = Eigen::Vector3f::Zero();
        Eigen::Vector3f m_pressPoint = Eigen::Vector3f::Zero();
        Eigen::Vector3f m_currentPoint = Eigen::Vector3f::Zero();
        bool m_rotating = false;
        std::optional<int> m_lastX;
        std::optional<int> m_lastY;
    };
} // namespace Yarvo::RenderGL
