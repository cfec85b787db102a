#pragma once

#include <QKeySequence>
#include <QObject>

class QKeyEvent;

/// While a modal popup is shown, neither keys nor dropped files act on the window behind it.
/// While the keyboard focus is inside one, no shortcut acts on the window, neither the window's
/// own nor an application-wide one: the keys go to the popup. Escape stays free, for the popup to
/// close on, and so does the quit shortcut, which quits whatever is shown. A drag over a window
/// that shows a modal popup is refused, as over a window blocked by a modal dialog, and whatever
/// took it before the popup showed lets it go.
class ModalPopupGuard : public QObject
{
    Q_OBJECT

public:
    ModalPopupGuard(QObject *parent, const QKeySequence &quitShortcut);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isFree(const QKeyEvent &key) const;

    QKeySequence m_quitShortcut;
};
