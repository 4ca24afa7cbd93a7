// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/MultifeedReport.h"

#include <QString>

struct Standort;

// The texts of the motor dialog, kept from one dialog to the next: the
// motor's limit either side of the meridian in degrees.
struct MotorFields
{
    QString Limit = QStringLiteral("75");
};

// The texts of the multifeed dialog, kept from one dialog to the next: the
// list lines of the satellite in the focus, of the second and of the third
// (empty: none), the dish's diameter (cm), frequency (GHz) and focal
// length (cm, 0: the common offset dish's 0.6 of the diameter); a decimal
// comma is accepted.
struct MultifeedFields
{
    QString MainLine;
    QString SecondLine;
    QString ThirdLine;
    QString Diameter = QStringLiteral("80");
    QString Frequency = QStringLiteral("11.7");
    QString FocalLength = QStringLiteral("0");
};

// The limit asked for by fields that passed the dialog's checks.
double MotorLimitFromFields(const MotorFields &fields);

// The multifeed for `place` asked for by fields that passed the dialog's
// checks.
MultifeedSetup MultifeedSetupFromFields(const MultifeedFields &fields, const Standort &place);
