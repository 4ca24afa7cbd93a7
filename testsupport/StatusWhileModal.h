// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/StatusWindow.h"
#include "platform/TemplateDialog.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Waits for the next modal dialog while it lives. Once the dialog is open,
// notes the status line's text, again after the dialog's loop has run for
// a while (so that whatever was left pending has happened), and cancels it.
class StatusWhileModal
{
public:
    explicit StatusWhileModal(const StatusWindow &status)
    {
        Probe.setInterval(10);
        QObject::connect(&Probe, &QTimer::timeout, [this, &status] {
            auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            Probe.stop();
            Texts << status.Text();
            QTest::qWait(50);
            Texts << status.Text();
            dialog->HandleCommand(TemplateDialog::IdCancel);
        });
        Probe.start();
    }

    // Waits until a dialog came and went; false when none came.
    bool WaitForDialog() { return QTest::qWaitFor([this] { return !Probe.isActive(); }, 2000); }

    // The two texts noted while the dialog was open.
    const QStringList &Seen() const { return Texts; }

private:
    QTimer Probe;
    QStringList Texts;
};
