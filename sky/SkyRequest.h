// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The place and moment a sky window shows, handed to its constructor.
struct SkyRequest
{
    double Longitude = 0.0; // degrees, west positive
    double Latitude = 0.0;  // degrees, north positive
    double Zone = 0.0;      // hours, east positive
    QString PlaceName;      // at most 50 characters; empty for a place picked on a map
    double Time = 0.0;      // local decimal hours
    int Day = 0;
    int Month = 0;
    int Year = 0;
    // With the place's region: the clock the moment is read on, as its
    // abbreviation and offset ("MESZ, UTC+2"); empty for a fixed zone.
    QString ClockName;
};
