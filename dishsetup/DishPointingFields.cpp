// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/DishPointingFields.h"

#include "app/Standort.h"
#include "app/NumberFields.h"
#include "app/StandortClock.h"
#include "clock/DishClock.h"
#include "satellites/SatelliteSelection.h"

namespace {

// Turns the dialog's texts into the numbers of a pointing calculation. The place gives
// coordinates, zone and clock, the date gives the day, and the parsed fields give the dish and
// offset, all joined in one request. RealValue drops the error that the parser reports, so the
// fields must have passed the dialog's checks first.
double RealValue(QString text)
{
    return ParseRealField(text).Value;
}

}

DishPointingRequest PointingRequestFromFields(const DishPointingFields &fields, const Standort &place,
                                              const QDate &date)
{
    SatelliteSelection satellite;
    // A local selection takes the line apart, so the one chosen elsewhere in the program stays
    // unchanged.
    satellite.Choose(fields.SatelliteLine);
    DishPointingRequest request;
    request.Latitude = place.Breite;
    request.Longitude = place.Laenge;
    request.Zone = place.Zeitzone;
    request.Clock = DishClockOf(ClockOf(place));
    request.SatelliteLongitude = satellite.SatelliteLongitude;
    request.Day = date.day();
    request.Month = date.month();
    request.Year = date.year();
    request.Dish.Diameter = RealValue(fields.Diameter);
    request.Dish.Frequency = RealValue(fields.Frequency);
    request.Offset = RealValue(fields.Offset);
    return request;
}

QString SatelliteNameOfLine(const QString &line)
{
    SatelliteSelection satellite;
    satellite.Choose(line);
    return satellite.SatelliteName;
}
