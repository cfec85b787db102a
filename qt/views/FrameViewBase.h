#pragma once

#include "qt/application/ApiWrapperPtr.h"
#include "qt/views/FrameTextures.h"

#include <QObject>

#include <utility>

namespace YarvoQt
{
    class FrameBase;

    /// What the centre view shows: one kind of frame. The camera-facing application object owns
    /// one view per kind and makes each new frame the current frame of the matching view.
    class FrameViewBase : public QObject
    {
        Q_OBJECT
        Q_PROPERTY(YarvoQt::FrameBase *currentFrame READ currentFrame NOTIFY currentFrameChanged)

    public:
        using QObject::QObject;

        /// Null while the view shows no frame.
        virtual FrameBase *currentFrame() const = 0;

        /// The textures of the current frame, reused while the frame size stays; empty without a
        /// frame. Render thread, while the GUI thread is blocked in the scene graph's
        /// synchronisation; the view keeps only a weak reference, so the renderers own the GL objects.
        virtual FrameTextures textures() = 0;

    signals:
        void currentFrameChanged();

    protected:
        /// Makes `next` the current frame and announces it. The previous frame is handed back, to
        /// be let go once everything that follows the change has run: were it deleted first, every
        /// QML binding to the current frame would pass through null, and QML would take down and
        /// build again all that shows a frame (the histogram panel among it) for every live frame.
        template<typename Frame>
        [[nodiscard]] ApiWrapperPtr<Frame> replaceCurrentFrame(ApiWrapperPtr<Frame> &current, ApiWrapperPtr<Frame> next)
        {
            ApiWrapperPtr<Frame> previous = std::exchange(current, std::move(next));
            emit currentFrameChanged();
            return previous;
        }
    };
} // namespace YarvoQt
