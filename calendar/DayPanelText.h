// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "clock/ClockZone.h"
#include "language/InterfaceLanguage.h"
#include "horizon/HorizonProfile.h"

#include <QString>

// The five lines of the calendar's day panel for one date at a place: sun
// rise and set, moon rise and set (times as the engine writes them, or its
// " i.s ", " n.s ", " --- " marks) and the length of the day, ended by CR LF
// except the last.
QString DayPanelText(int day, int month, int year, const Standort &place);
// The same lines by the clock `clock`: with a region, in the offset the
// clock shows on that day, and on a day the clock changes each time in the
// offset valid at its moment; with a fixed offset as above.
QString DayPanelText(int day, int month, int year, const Standort &place, const ClockZone &clock);

// For a profile that is not flat, the three lines the panel adds after
// those (each after CR LF): "über dem Horizont:" and the sun's and the
// moon's clearing and sinking; nothing for a flat profile.
QString DayPanelHorizonText(int day, int month, int year, const Standort &place, const HorizonProfile &profile);

// The line above those five that names the day, in the interface's
// language: "Mittwoch, 13.01.1996", "Wednesday, 13 Jan 1996".
QString DayPanelHeading(int day, int month, int year);
// The clock of the day for the heading: "MESZ, UTC+2", on a day the clock
// changes "MESZ/MEZ, UTC+2/UTC+1".
QString DayPanelZone(int day, int month, int year, const ClockZone &clock, InterfaceLanguage language);
