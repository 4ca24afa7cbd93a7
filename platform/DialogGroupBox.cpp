// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogGroupBox.h"

#include <QEvent>

// Hands the focus to Next when the group box's shortcut fires; other events go to QGroupBox.
bool DialogGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut && Next) {
        Next->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}
