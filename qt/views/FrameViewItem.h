#pragma once

#include "qt/views/ScopedConnection.h"

#include <QQuickFramebufferObject>

#include <atomic>
#include <cstdint>
#include <optional>

namespace YarvoQt
{
    class FrameBase;
    class FrameViewBase;

    /// A Qt Quick item that draws the current frame of a frame view through a renderer on the
    /// render thread. It repeats a 3D view's z-range and region-of-interest changes as its own
    /// signals, so items can repaint without knowing the view's kind.
    class FrameViewItem : public QQuickFramebufferObject
    {
        Q_OBJECT
        Q_PROPERTY(YarvoQt::FrameViewBase *frameView READ frameView WRITE setFrameView NOTIFY frameViewChanged)

    public:
        explicit FrameViewItem(QQuickItem *parent = nullptr);
        ~FrameViewItem() override;

        FrameViewBase *frameView() const;
        /// A null view is taken as a view without a frame.
        void setFrameView(FrameViewBase *frameView);

        /// The view's current frame, or null while there is none or it is larger than the driver's
        /// textures allow (the frame is still kept and can be saved). Read by renderers only while
        /// the GUI thread is blocked.
        FrameBase *shownFrame() const;

        /// Held by a renderer: tells, in its synchronisation, whether the item was given another
        /// frame (or view) since the renderer last asked. A frame's address cannot tell: frames are
        /// freed and made again, and a new frame can have the address of one drawn earlier.
        class FrameChangeTracker
        {
        public:
            /// Render thread, while the GUI thread is blocked.
            bool takeChange(const FrameViewItem &item);

        private:
            std::uint64_t m_seenFrameCount = 0;
        };

    signals:
        void frameViewChanged();
        void frameViewZRangeChanged();
        void showRoiChanged();

    protected:
        /// Called whenever the shown frame may have changed.
        virtual void onCurrentFrameChanged() = 0;

    private:
        void frameMayHaveChanged();

        FrameViewBase *m_frameView = nullptr;
        // Frames (and views) given to the item; never reused, unlike a frame's address. Counted
        // with release and read with acquire: what the GUI thread did to make the frame happens
        // before the renderer reads it, by the memory model itself and not only by Qt's blocking
        // of the GUI thread, which checking tools cannot see.
        std::atomic<std::uint64_t> m_frameCount{ 0 };
        std::optional<ScopedConnection> m_frameConnection;
        std::optional<ScopedConnection> m_zRangeConnection;
        std::optional<ScopedConnection> m_validZRangeConnection;
        std::optional<ScopedConnection> m_roiConnection;
    };
} // namespace YarvoQt
