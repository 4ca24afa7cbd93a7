// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The panel shown while a print job produces its pages: the document, the
// printer and its port, and the button "Abbruch" that stops the job after
// the page being produced. It is shown without waiting for it to close, and
// the other windows take no input meanwhile.
class PrintAbortDialog : public QDialog
{
    Q_OBJECT

public:
    PrintAbortDialog(QWidget *parent, const QString &title, const QString &printer, const QString &port);

    bool Aborted() const { return UserAborted; }

private:
    bool UserAborted = false;
};
