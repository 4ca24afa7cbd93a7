// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A moment as the planet computations take it: the Julian date in
// universal time (which turns the earth) and in terrestrial time (which
// moves the planets).
struct PlanetMoment
{
    double JulianUT = 0.0;
    double JulianTT = 0.0;
};

// The moment of a local date and time of day (decimal hours) in a zone
// (hours east of Greenwich). Dates up to 4 October 1582 are of the Julian
// calendar, later ones of the Gregorian, as the program's other sky
// computations count them; the date must exist, nothing is checked.
PlanetMoment MomentFromLocal(int day, int month, int year, double hours, double zone);

// The moment `days` later.
PlanetMoment Later(const PlanetMoment &moment, double days);

// Whether the planetary theory holds at the moment: the years 1000 to 3000
// and two days on either side.
// Outside them nothing is computed, since the theory's error grows
// without bound.
bool InModelYears(const PlanetMoment &moment);

// Terrestrial minus universal time in seconds: the leap-second table plus
// 32.184 s from 1960 to 2050, the long-term parabola of Morrison and
// Stephenson elsewhere. A minute's error here moves even Mercury by less
// than 0.2 arc minutes.
double DeltaT(double julianUT);
