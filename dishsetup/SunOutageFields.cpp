// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/SunOutageFields.h"

#include "app/Standort.h"
#include "app/NumberFields.h"
#include "app/StandortClock.h"
#include "clock/DishClock.h"
#include "satellites/SatelliteSelection.h"

namespace {

// Turns the texts of the sun-outage dialog into a search request and the satellite's name.
// Longitude and name both come from Chosen, which reads the stored list line anew each time, so
// the two cannot drift apart. Only the parsed values are used, not whether parsing succeeded, so
// the texts must have been checked before.
double RealValue(QString text)
{
    return ParseRealField(text).Value;
}

SatelliteSelection Chosen(const SunOutageFields &fields)
{
    SatelliteSelection satellite;
    satellite.Choose(fields.SatelliteLine);
    return satellite;
}

}

SunOutageRequest OutageRequestFromFields(const SunOutageFields &fields, const Standort &place)
{
    SunOutageRequest request;
    request.Latitude = place.Breite;
    request.Longitude = place.Laenge;
    request.Zone = place.Zeitzone;
    request.Clock = DishClockOf(ClockOf(place));
    request.SatelliteLongitude = Chosen(fields).SatelliteLongitude;
    // Parsing works on a copy, so the caller's text stays as typed; RealValue gets the same effect
    // by taking its text by value.
    QString year = fields.Year;
    request.Year = ParseIntField(year).Value;
    request.Dish.Diameter = RealValue(fields.Diameter);
    request.Dish.Frequency = RealValue(fields.Frequency);
    return request;
}

QString SatelliteNameFromFields(const SunOutageFields &fields)
{
    return Chosen(fields).SatelliteName;
}
