// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class StatusWindow;

// A text on the status line for as long as its owner lives, a dialog
// naming what it works on: shown when the note is made, cleared (the idle
// text back) when it goes. Without a status line it does nothing.
class StatusLineNote
{
public:
    StatusLineNote(StatusWindow *statusLine, const QString &text);
    ~StatusLineNote();
    StatusLineNote(const StatusLineNote &) = delete;
    StatusLineNote &operator=(const StatusLineNote &) = delete;

private:
    StatusWindow *StatusLine;
};
