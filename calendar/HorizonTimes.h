// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "horizon/HorizonEvents.h"
#include "horizon/HorizonProfile.h"

#include <QString>

// The "über dem Horizont" times of sun and moon for one day at a place
// with its profile, as the rise/set list and the day panel show them.
struct HorizonDayTimes
{
    HorizonDayEvents Sun;
    HorizonDayEvents Moon;
};

HorizonDayTimes HorizonDayTimesOf(int day, int month, int year, double zone, const Standort &place,
                                  const HorizonProfile &profile);

// A clearing or sinking time to the minute, "07:55", or "-----" for none;
// a day that has no crossing says so in words ("immer frei", "verdeckt").
QString HorizonTimeText(const HorizonDayEvents &events, bool clearing);

// The second line of a day in the rise/set list: "  über dem Horizont"
// and the clearing and sinking times of the moon and of the sun, each
// under the column of its plain rising and setting.
QString HorizonListLine(const HorizonDayTimes &times);

// The line under the rise/set list's footer that says a profile is in force.
QString HorizonFooterLine(const HorizonProfile &profile);
