// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

// Transfer record of the dialog "CALCRISE1": the first date, the number of
// days and the time zone of a rise/set list as the texts of their edits, and
// the states of the three twilight radio buttons.
struct RiseListRequest
{
    QString Year;  // control 2020, at most 4 characters
    QString Month; // control 2021, at most 2 characters
    QString Day;   // control 2022, at most 2 characters
    QString Count; // control 2023, at most 3 characters
    QString Zone;  // control 2027, at most 3 characters, whole hours east positive
    quint16 Civil = 1;        // control 2024 "Bür&gerlich"
    quint16 Nautical = 0;     // control 2025 "&Nautisch"
    quint16 Astronomical = 0; // control 2026 "A&stronomisch"

    // 0 civil, 1 nautical, 2 astronomical: the last button that is on, 0 when none is.
    int TwilightKind() const;
};

// Fresh defaults for every run of the command: the given date, 10 days, the
// zone rounded to the nearest whole hour (summer time included) and civil twilight.
RiseListRequest FreshRiseListRequest(const QDate &today, double zeitzone);

// "bürgerliche", "nautische" or "astronomische" for the kinds 0, 1, 2.
QString TwilightWord(int kind);
