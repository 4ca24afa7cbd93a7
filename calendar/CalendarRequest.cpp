// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarRequest.h"

CalendarRequest FreshCalendarRequest(const QDate &today)
{
    return CalendarRequest{QString::number(today.month()), QString::number(today.year())};
}
