// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/PlanetMoment.h"
#include "sky/ChartRecords.h"

#include <optional>

// A local date and time as the sky dialogs give it.
struct ChartMoment
{
    double Time = 0.0; // local decimal hours
    int Day = 0;
    int Month = 0;
    int Year = 0;
};

// The chart's side of the engine library: the families of stars, moon, sun
// and calendar it reads, whose instances every window shares.

// Hands the place (degrees west positive, degrees north positive, zone in
// hours east positive) and the moment, or the PC clock's moment without
// one, to every family the chart reads, the zone before the moment as
// the engine requires.
void SetEnginePlaceAndMoment(double longitude, double latitude, double zone, const std::optional<ChartMoment> &moment);
// The calendar's date ("21.3.2024,DO", weekday in the shown language) and
// time ("hh:mm") of the moment set.
QString EngineDateText();
QString EngineTimeText();
// The moment set, for the planets' theory, with the zone it was given in.
PlanetMoment EnginePlanetMoment(double zone);

// The sun, the moon and catalogue row `row` for the place and moment set.
ChartSun ReadEngineSun();
ChartMoon ReadEngineMoon();
ChartStar ReadEngineStar(int row);
