// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The coordinate and time-zone texts every window shows. Longitude is
// positive west, latitude positive north, the zone positive east; the
// numbers carry no sign, the words say the direction. Each text has at
// most 99 characters.
QString PositionText(double longitude, double latitude); // "16.00°Ost  und 48.00°Nord"
QString LongitudeText(double longitude);                 // "10.00° Ost"
QString LatitudeText(double latitude);                   // "50.00° Nord"
QString TimeZoneText(double zone);                       // "UTC plus 1.0 Stunde"

// The place block under a list or above a table, one line each:
// "  Zeitzone = UTC plus 1.0 Stunde", "  Länge    = 16.37 Ost",
// "  Breite   = 48.20 Nord", "  Ort      = Wien".
QString ZoneLine(double zone);
QString LongitudeLine(double longitude);
QString LatitudeLine(double latitude);
QString PlaceNameLine(const QString &name);

// Sine and cosine of an angle in degrees.
double SinDegrees(double angle);
double CosDegrees(double angle);
