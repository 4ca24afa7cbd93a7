// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/InstallerFields.h"

#include "app/NumberFields.h"
#include "app/Standort.h"

namespace {

// Turns the texts of the motor and multifeed dialogs into the numbers and satellites their reports
// are built from. RealValue drops the parser's error, so the texts must be checked beforehand.
double RealValue(QString text)
{
    return ParseRealField(text).Value;
}

void AddSatellite(const QString &line, MultifeedSetup &setup)
{
    if (!line.isEmpty())
        setup.Satellites.push_back(SatelliteListEntry::Chosen(line.toStdString()));
}

}

double MotorLimitFromFields(const MotorFields &fields)
{
    return RealValue(fields.Limit);
}

MultifeedSetup MultifeedSetupFromFields(const MultifeedFields &fields, const Standort &place)
{
    MultifeedSetup setup;
    setup.Latitude = place.Breite;
    setup.Longitude = place.Laenge;
    // The main satellite is added first, and empty lines are skipped without a gap: with an empty
    // second line the third satellite moves up to index 1.
    AddSatellite(fields.MainLine, setup);
    AddSatellite(fields.SecondLine, setup);
    AddSatellite(fields.ThirdLine, setup);
    setup.Dish = {RealValue(fields.Diameter), RealValue(fields.Frequency)};
    setup.FocalLength = RealValue(fields.FocalLength);
    return setup;
}
