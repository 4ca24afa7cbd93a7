// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishPointing.h"

#include <QDate>
#include <QString>

struct Standort;

// The texts of the dish pointing dialog, kept from one dialog to the next:
// the satellite line chosen in its list (empty: the satellite chosen last
// in the satellite dialog), the dish's diameter in cm, the frequency in GHz
// and the offset angle in degrees (a decimal comma is accepted).
struct DishPointingFields
{
    QString SatelliteLine;
    QString Diameter = QStringLiteral("60");
    QString Frequency = QStringLiteral("11.7");
    QString Offset = QStringLiteral("0");
};

// The pointing for `place` (its coordinates and zone) on `date` asked for
// by fields that passed the dialog's checks.
DishPointingRequest PointingRequestFromFields(const DishPointingFields &fields, const Standort &place,
                                              const QDate &date);

// The satellite's name in its line (empty without a TAB).
QString SatelliteNameOfLine(const QString &line);
