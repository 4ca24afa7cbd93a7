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

// Sine and cosine of an angle in degrees.
double SinDegrees(double angle);
double CosDegrees(double angle);
