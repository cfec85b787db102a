#include "app/ModalPopupKeyGuard.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace
{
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
} // namespace

ModalPopupKeyGuard::ModalPopupKeyGuard(QObject *parent, const QKeySequence &quitShortcut)
    : QObject{ parent }
    , m_quitShortcut{ quitShortcut }
{}

bool ModalPopupKeyGuard::isFree(const QKeyEvent &key) const
{
    const QKeySequence pressed{ static_cast<int>(key.modifiers() & ~Qt::KeypadModifier) | key.key() };
    return key.key() == Qt::Key_Escape || pressed == m_quitShortcut;
}

bool ModalPopupKeyGuard::eventFilter(QObject *watched, QEvent *event)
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
    return QObject::eventFilter(watched, event);
}
