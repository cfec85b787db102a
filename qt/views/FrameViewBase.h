#pragma once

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

    signals:
        void currentFrameChanged();
    };
} // namespace YarvoQt
