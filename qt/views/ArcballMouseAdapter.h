#pragma once

#include "rendergl/ArcballController.h"

#include <QSize>
#include <Qt>

class QMouseEvent;
class QWheelEvent;

namespace YarvoQt
{
    /// Turns Qt mouse and wheel events into the arcball controller's calls.
    class ArcballMouseAdapter
    {
    public:
        explicit ArcballMouseAdapter(Yarvo::RenderGL::ArcballController &controller);

        /// Rotate for the left button, else Pan for the right one, else Other.
        static Yarvo::RenderGL::ArcballController::Button buttonOf(Qt::MouseButtons buttons);
        /// Degrees: one notch (120) is 15.
        static float wheelDegrees(const QWheelEvent &event);

        void press(const QMouseEvent &event, QSize viewSize);
        /// Whether the view may have changed.
        bool move(const QMouseEvent &event, QSize viewSize);
        void release(const QMouseEvent &event);
        /// The mouse was taken away mid-drag (the item hidden or disabled, another item grabbed it):
        /// the drag ends where it got to, as if released, since its release goes elsewhere.
        void cancel();
        void wheel(const QWheelEvent &event);

    private:
        Yarvo::RenderGL::ArcballController *m_controller;
    };
} // namespace YarvoQt
