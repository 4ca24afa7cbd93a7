// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/MessageBoxSink.h"

#include <QApplication>
#include <QMessageBox>

// The call blocks until the user closes the box, so the caller continues only afterwards. Before
// SetParent the parent is null and the box stands on its own.
void MessageBoxSink::Show(InstallMessage id, const QStringList &arguments)
{
    const MessageStyle style = StyleOf(id);
    if (style.Beep)
        QApplication::beep();
    QMessageBox box(style.ErrorIcon ? QMessageBox::Critical : QMessageBox::NoIcon, style.Caption,
                    MessageText(id, arguments), QMessageBox::Ok, Parent);
    box.exec();
}
