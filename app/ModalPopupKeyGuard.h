#pragma once

#include <QKeySequence>
#include <QObject>

class QKeyEvent;

/// While the keyboard focus is inside a modal popup, no shortcut acts on the window behind it,
/// neither the window's own nor an application-wide one: the keys go to the popup. Escape stays
/// free, for the popup to close on, and so does the quit shortcut, which quits whatever is shown.
class ModalPopupKeyGuard : public QObject
{
    Q_OBJECT

public:
    ModalPopupKeyGuard(QObject *parent, const QKeySequence &quitShortcut);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isFree(const QKeyEvent &key) const;

    QKeySequence m_quitShortcut;
};
