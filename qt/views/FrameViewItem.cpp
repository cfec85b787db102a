/*
 * Tracks which frame view a Qt Quick framebuffer item draws and tells its renderer when that
 * view's frame may have changed. Setting a view rewires the signal connections. The view's frame
 * signal bumps an atomic counter and calls the subclass hook. A 3D view's z-range, validity and
 * region-of-interest signals are relayed as the item's own signals. On the render thread, a
 * FrameChangeTracker compares the counter with the last value it saw, so each bump is reported
 * once to each renderer.
 */
#include "qt/views/FrameViewItem.h"

#include "qt/views/FrameView3D.h"
#include "qt/views/FrameViewBase.h"
#include "qt/views/TextureLimit.h"

namespace YarvoQt
{
    FrameViewItem::FrameViewItem(QQuickItem *parent)
        : QQuickFramebufferObject{ parent }
    {}

    FrameViewItem::~FrameViewItem()
    {
        // The connections end at the start of destruction, so no view signal reaches this item
        // while it is being torn down.
        m_roiConnection.reset();
        m_zRangeConnection.reset();
        m_frameConnection.reset();
    }

    FrameViewBase *FrameViewItem::frameView() const
    {
        return m_frameView;
    }

    FrameBase *FrameViewItem::shownFrame() const
    {
        FrameBase *frame = m_frameView != nullptr ? m_frameView->currentFrame() : nullptr;
        return frame != nullptr && fitsTextureLimit(*frame) ? frame : nullptr;
    }

    void FrameViewItem::setFrameView(FrameViewBase *frameView)
    {
        // The same view again needs no rewiring and no counter bump.
        if(frameView == m_frameView)
        {
            return;
        }
        m_frameView = frameView;
        // The old connection ends before the new one is made, so a replaced view's frame signal no
        // longer reaches this item.
        m_frameConnection.reset();
        if(frameView != nullptr)
        {
            m_frameConnection.emplace(
                connect(frameView, &FrameViewBase::currentFrameChanged, this, &FrameViewItem::frameMayHaveChanged));
        }
        emit frameViewChanged();
        // This runs even for a null view, so the renderer's next synchronisation drops the old
        // frame's textures.
        frameMayHaveChanged();

        if(auto *view3D = qobject_cast<FrameView3D *>(frameView))
        {
            m_zRangeConnection.emplace(
                connect(view3D, &FrameView3D::zRangeChanged, this, &FrameViewItem::frameViewZRangeChanged));
            // A range may turn valid or not while its floats stay the same.
            m_validZRangeConnection.emplace(
                connect(view3D, &FrameView3D::validZRangeChanged, this, &FrameViewItem::frameViewZRangeChanged));
            m_roiConnection.emplace(connect(view3D, &FrameView3D::showRoiChanged, this, &FrameViewItem::showRoiChanged));
        }
        else
        {
            m_zRangeConnection.reset();
            m_validZRangeConnection.reset();
            m_roiConnection.reset();
        }
        update();
    }

    void FrameViewItem::frameMayHaveChanged()
    {
        // The count goes up even when the new frame turns out to be the old one. A false change
        // only costs one texture refetch.
        m_frameCount.fetch_add(1, std::memory_order_release);
        onCurrentFrameChanged();
    }

    bool FrameViewItem::FrameChangeTracker::takeChange(const FrameViewItem &item)
    {
        const std::uint64_t frameCount = item.m_frameCount.load(std::memory_order_acquire);
        // Example: a count of 3 against a seen value of 2 gives true and stores 3, and a second
        // call then gives false. Both start at 0, so nothing is reported until a view has been
        // set.
        if(frameCount == m_seenFrameCount)
        {
            return false;
        }
        m_seenFrameCount = frameCount;
        return true;
    }
} // namespace YarvoQt
