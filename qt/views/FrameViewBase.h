#pragma once

#include "qt/views/FrameTextures.h"

#include <QObject>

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
    };
} // namespace YarvoQt
