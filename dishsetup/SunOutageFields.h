// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SunOutage.h"

#include <QString>

struct Standort;

// The texts of the sun-outage dialog, which the program keeps from one
// dialog to the next: the satellite line chosen in its list, the year, the
// dish's diameter in cm and the frequency in GHz (a decimal comma is accepted).
struct SunOutageFields
{
    QString SatelliteLine;
    QString Year;
    QString Diameter = QStringLiteral("60");
    QString Frequency = QStringLiteral("11.7");
};

// The search for `place` (its coordinates and zone, summer-time hour
// included) asked for by fields that passed the dialog's checks; the
// satellite is read from its line as the satellite dialog reads a choice.
SunOutageRequest OutageRequestFromFields(const SunOutageFields &fields, const Standort &place);

// The satellite's name in its line (empty without a TAB).
QString SatelliteNameFromFields(const SunOutageFields &fields);
