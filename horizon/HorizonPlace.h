// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A place and its zone as the engine counts them: longitude in degrees
// positive WEST of Greenwich, latitude positive north, zone in hours
// positive east (local time minus universal time, summer-time hour
// included by the caller).
struct HorizonPlace
{
    double Latitude = 0;
    double Longitude = 0;
    double Zone = 0;
};

// A local date of that zone.
struct HorizonDate
{
    int Day = 1;
    int Month = 1;
    int Year = 2000;
};
