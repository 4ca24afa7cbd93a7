// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLineNote.h"

#include "app/StatusWindow.h"

// Ties a status text to the lifetime of an object; the status line is only borrowed and must
// outlive the note, because the destructor still writes to it.
StatusLineNote::StatusLineNote(StatusWindow *statusLine, const QString &text) : StatusLine(statusLine)
{
    if (StatusLine)
        StatusLine->SetStatusText(text);
}

StatusLineNote::~StatusLineNote()
{
    if (StatusLine)
        StatusLine->SetStatusText(QString());
}
