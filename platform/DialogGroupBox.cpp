#include "platform/DialogGroupBox.h"

#include <QEvent>

bool DialogGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && Next) {
        Next->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}
