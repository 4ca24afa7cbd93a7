// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSelection.h"

#include "orbits/SatelliteListEntry.h"

// Splits a list line into the remembered name and longitude; the line is cut before it is read,
// the name only afterwards.
void SatelliteSelection::Choose(const QString &listLine)
{
    const SatelliteListEntry chosen = SatelliteListEntry::Chosen(listLine.left(LineLength).toStdString());
    SatelliteName = QString::fromStdString(chosen.Name).left(NameLength);
    SatelliteLongitude = chosen.Longitude;
}
