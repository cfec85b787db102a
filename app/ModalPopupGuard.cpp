#include "app/ModalPopupGuard.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace
{
    /// Whether the object is a popup that holds everything behind it now.
    bool isShownModalPopup(const QObject *object)
    {
        return object != nullptr && object->inherits("QQuickPopup") && object->property("modal").toBool()
               && object->property("visible").toBool();
    }

    /// Whether the item lies in the item tree of a modal popup: a popup's own item has the popup
    /// for its QObject parent.
    bool isInsideModalPopup(const QQuickItem *item)
    {
        for(; item != nullptr; item = item->parentItem())
        {
            const QObject *owner = item->parent();
            if(owner != nullptr && owner->inherits("QQuickPopup"))
            {
                return owner->property("modal").toBool();
            }
        }
        return false;
    }

    /// Whether the window shows a modal popup: a shown popup's item lies in the window's overlay,
    /// which is a child of the window's root item.
    bool showsModalPopup(const QQuickWindow &window)
    {
        for(const QQuickItem *layer : window.contentItem()->childItems())
        {
            for(const QQuickItem *item : layer->childItems())
            {
                if(isShownModalPopup(item->parent()))
                {
                    return true;
                }
            }
        }
        return false;
    }

    bool isDragEvent(const QEvent &event)
    {
        return event.type() == QEvent::DragEnter || event.type() == QEvent::DragMove || event.type() == QEvent::Drop;
    }

    /// Refuses a drag over a window that shows a modal popup, whose overlay holds the mouse but not a
    /// drag, and makes whatever took the drag before the popup showed let it go. For drag events only:
    /// a window being destroyed still gets other events, and its meta-object then names a class that
    /// it no longer is.
    bool refusedUnderModalPopup(QObject *watched, QDropEvent &drag)
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if(window == nullptr || !showsModalPopup(*window))
        {
            return false;
        }
        drag.setDropAction(Qt::IgnoreAction);
        drag.ignore();
        if(drag.type() != QEvent::DragEnter)
        {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window, &leave);
        }
        return true;
    }
} // namespace

ModalPopupGuard::ModalPopupGuard(QObject *parent, const QKeySequence &quitShortcut)
    : QObject{ parent }
    , m_quitShortcut{ quitShortcut }
{}

bool ModalPopupGuard::isFree(const QKeyEvent &key) const
{
    const QKeySequence pressed{ static_cast<int>(key.modifiers() & ~Qt::KeypadModifier) | key.key() };
    return key.key() == Qt::Key_Escape || pressed == m_quitShortcut;
}

bool ModalPopupGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Qt asks the focused object first whether it takes the key itself; an accepted answer keeps
    // every shortcut from seeing the key, which then goes to the focused object as a key press.
    // The answer must not travel on: an item without a key handler would turn it into a refusal.
    if(event->type() == QEvent::ShortcutOverride && !isFree(*static_cast<QKeyEvent *>(event))
       && isInsideModalPopup(qobject_cast<QQuickItem *>(watched)))
    {
        event->accept();
        return true;
    }
    if(isDragEvent(*event) && refusedUnderModalPopup(watched, *static_cast<QDropEvent *>(event)))
    {
        return true;
    }
    return QObject::eventFilter(watched, event);
}
