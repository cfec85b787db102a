#pragma once

#include <QObject>

/// While the keyboard focus is inside a modal popup, no shortcut acts on the window behind it,
/// neither the window's own nor an application-wide one: the keys go to the popup. Escape stays
/// free, for the popup to close on.
class ModalPopupKeyGuard : public QObject
{
    Q_OBJECT

public:
    explicit ModalPopupKeyGuard(QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
};
