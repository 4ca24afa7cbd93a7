// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallOptionsDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

// Answers the next "INSTALLOPTIONS" dialog once it is open: acts on it and
// then presses the button with id 1 (OK) or 2 (Abbrechen).
inline void AnswerDialog(std::function<void(InstallOptionsDialog &)> act, int button)
{
    QTimer *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act, button] {
        auto *dialog = qobject_cast<InstallOptionsDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
        if (button == 1)
            dialog->accept();
        else
            dialog->reject();
    });
    poll->start();
}

inline void TypeTarget(InstallOptionsDialog &dialog, const QString &target)
{
    qobject_cast<QLineEdit *>(dialog.Control(InstallOptionsDialog::IdTarget))->setText(target);
}

inline void Click(InstallOptionsDialog &dialog, int id)
{
    qobject_cast<QRadioButton *>(dialog.Control(id))->click();
}
