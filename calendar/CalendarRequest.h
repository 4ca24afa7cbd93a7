// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// Transfer record of the dialog "KALENDERDLG": month and year of a monthly
// calendar as the texts of their edits.
struct CalendarRequest
{
    QString Month; // control 101, at most 2 characters
    QString Year;  // control 102, at most 4 characters
};

// Fresh defaults for every run of the command: month and year of the given date.
CalendarRequest FreshCalendarRequest(const QDate &today);
