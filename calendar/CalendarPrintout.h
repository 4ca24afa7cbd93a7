// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printout.h"

// The monthly calendar on one portrait page in tenths of a millimetre: a
// double frame, the month and year as a title line, the weekday heads and
// the framed days, all in black.
class CalendarPrintout : public Printout
{
public:
    CalendarPrintout(const QString &title, int month, int year);

    void PrintPage(DeviceContext &dc, int page, const QRect &pageRect) override;

private:
    int Month;
    int Year;
};
