// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "riselist.h"

namespace kosmo {

void RiseList::Append(const char *text)
{
    // Text that does not fit is cut: at most 79 characters are kept, which leaves the last byte
    // for the terminator.
    while (*text != '\0' && lineLength + 1 < kLineCapacity)
        lineText[lineLength++] = *text++;
    lineText[lineLength] = '\0';
}

// Place and zone go first because SetDate and SetTime recompute the body's moment with the zone
// stored at that instant. RefreshFromMoment brings the date fields and timeOfDay up to date before
// they are copied.
void RiseList::HandOver(SkyBody &body)
{
    body.SetLongitude(longitude);
    body.SetLatitude(latitude);
    body.SetZone(zone);
    RefreshFromMoment();
    const double hours = timeOfDay;
    body.SetDate(day, month, year);
    body.SetTime(hours);
}

void RiseList::AppendCrossings(const SkyBody &body)
{
    Append(body.RiseFound() ? FormatTime(body.RiseTime(), scratch, sizeof scratch, false) : noEventText);
    Append(gap);
    Append(body.SetFound() ? FormatTime(body.SettingTime(), scratch, sizeof scratch, false) : noEventText);
}

void RiseList::AppendMoonColumn()
{
    HandOver(moon);
    moon.Calculate();
    // The fixed texts are as wide as the crossings they replace, 18 characters: 5 + 4 + 5 for two
    // times and the gap, a space and a three-character mark.
    if (moon.State() == DayState::AboveAllDay) {
        Append(moonAlwaysUpText);
    } else if (moon.State() == DayState::BelowAllDay) {
        Append(moonNeverUpText);
    } else {
        AppendCrossings(moon);
        Append(" ");
        if (moon.DaysToEvent() != 0)
            Append(moon.Waxing() != 0 ? "+  " : "-  ");
        else
            Append(moon.Waxing() != 0 ? "V  " : "N  ");
    }
    Append(" ");
}

void RiseList::AppendSunColumn(int kind)
{
    sun.Calculate(kind);
    if (sun.State() == DayState::AboveAllDay) {
        Append(sunAlwaysUpText);
    } else if (sun.State() == DayState::BelowAllDay) {
        Append(sunNeverUpText);
    } else {
        AppendCrossings(sun);
        Append(gap);
    }
}

void RiseList::Calculate()
{
    lineLength = 0;
    lineText[0] = '\0';
    Append(indent);
    FormatListDate(Day(), Month(), Year(), scratch, sizeof scratch);
    Append(scratch);
    Append(" ");
    Append(WeekdayText());
    Append(gap);
    AppendMoonColumn();
    // One hand-over serves both scans, since a scan restores the body's moment. The second reuses
    // the hourly samples of the first and only applies another threshold.
    HandOver(sun);
    AppendSunColumn(0);
    AppendSunColumn(twilightKind);
}

}
