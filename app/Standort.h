// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The observer location every window computes for. Signs as the engine takes
// them: Laenge positive west of Greenwich, Breite positive north, Zeitzone
// positive east and already including the summer-time hour.
// Zeitzonenregion is the place's region of the system's time-zone database
// ("Europe/Vienna"), whose rules give the clock time at every moment;
// empty for none ("keine"): the fixed offset Zeitzone, with the summer-time
// hour the user ticked.
struct Standort
{
    double Laenge = -10.0;
    double Breite = 50.0;
    double Zeitzone = 1.0;
    QString Ort = QStringLiteral("Standartvorgabe");
    short Sommerzeit = 0;
    QString Zeitzonenregion;
};
