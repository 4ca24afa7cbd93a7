// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarRequest.h"
#include "app/BaseDialog.h"

// The dialog "KALENDERDLG" ("Kalender"): month and year of a monthly calendar.
class CalendarDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { IdMonth = 101, IdYear = 102 };
    static constexpr int HelpContextNumber = 2003;

    // `request` is the transfer record.
    CalendarDialog(QWidget *parent, CalendarRequest &request);

    static const DialogTemplate &Template();

    bool CanClose() override;
};
