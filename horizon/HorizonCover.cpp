// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonCover.h"

#include "horizon/BodyClearing.h"

// Compares an elevation with the profile's altitude at that azimuth; for the sun, that altitude
// first becomes a clearing altitude.
bool Behind(const HorizonProfile &profile, double azimuth, double elevation)
{
    // Negated so that a NaN elevation also counts as behind.
    return !(elevation > profile.AltitudeAt(azimuth));
}

double BeamClearance(const HorizonProfile &profile, double azimuth, double elevation, double beamWidth)
{
    return elevation - beamWidth / 2 - profile.AltitudeAt(azimuth);
}

bool SunBehind(const HorizonProfile &profile, double azimuth, double elevation)
{
    // Over a flat profile the limit is about -0.83, so a sun at -0.5 is not behind.
    return !(elevation > ClearingAltitude(HorizonBody::Sun, profile.AltitudeAt(azimuth)));
}
