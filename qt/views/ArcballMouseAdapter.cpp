/*
 * Passes Qt mouse and wheel input to an arcball controller that the adapter does not own. Each
 * call maps the event's buttons to a controller button and passes the position and view size in
 * pixels.
 */
#include "qt/views/ArcballMouseAdapter.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace YarvoQt
{
    using Button = Yarvo::RenderGL::ArcballController::Button;

    ArcballMouseAdapter::ArcballMouseAdapter(Yarvo::RenderGL::ArcballController &controller)
        : m_controller{ &controller }
    {}

    Button ArcballMouseAdapter::buttonOf(Qt::MouseButtons buttons)
    {
        // When both buttons are held, the left one wins.
        if(buttons.testFlag(Qt::LeftButton))
        {
            return Button::Rotate;
        }
        if(buttons.testFlag(Qt::RightButton))
        {
            return Button::Pan;
        }
        return Button::Other;
    }

    float ArcballMouseAdapter::wheelDegrees(const QWheelEvent &event)
    {
        return static_cast<float>(event.angleDelta().y()) * 0.125F;
    }

    void ArcballMouseAdapter::press(const QMouseEvent &event, QSize viewSize)
    {
        // Press and release read event.button(), the button that changed. Move reads buttons(),
        // the buttons held, because button() is NoButton during a move.
        m_controller->mousePress(buttonOf(event.button()), event.pos().x(), event.pos().y(), viewSize.width(), viewSize.height());
    }

    bool ArcballMouseAdapter::move(const QMouseEvent &event, QSize viewSize)
    {
        return m_controller->mouseMove(buttonOf(event.buttons()), event.pos().x(), event.pos().y(), viewSize.width(), viewSize.height());
    }

    void ArcballMouseAdapter::release(const QMouseEvent &event)
    {
        m_controller->mouseRelease(buttonOf(event.button()));
    }

    void ArcballMouseAdapter::cancel()
    {
        // The last position is forgotten before the rotation is ended, so a later press starts
        // fresh.
        m_controller->resetLastPosition();
        m_controller->endRotation();
    }

    void ArcballMouseAdapter::wheel(const QWheelEvent &event)
    {
        m_controller->wheel(wheelDegrees(event));
    }
} // namespace YarvoQt
