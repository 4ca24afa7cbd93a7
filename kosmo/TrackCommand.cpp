// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/PassesCommand.h"

#include "kosmo/ElementFile.h"
#include "orbits/CivilTime.h"
#include "orbits/PassText.h"
#include "orbits/Sgp4Propagator.h"
#include "orbits/TemeConversion.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cstdio>

namespace {

// Shows where one satellite stands at one moment. RunTrack propagates the chosen element set to
// that moment, turns the state into Earth-fixed coordinates, and derives from these both the view
// from the place and the point beneath the satellite.
constexpr int Failure = 1;
constexpr int UsageError = 2;

}

int RunTrack(const KosmoArguments &a)
{
    if (a.Tle.empty() || a.Name.empty()) {
        std::fputs(Phrase(a.Language, "kosmo: track braucht --tle DATEI und --name NAME\n",
                          "kosmo: track needs --tle FILE and --name NAME\n"),
                   stderr);
        return UsageError;
    }
    const std::optional<std::vector<ElementSet>> sets = ChosenElementSets(a);
    if (!sets)
        return Failure;
    // Only the first chosen set is followed; front() needs the list to hold at least one.
    const ElementSet &set = sets->front();
    const double julianDate = JulianDateOf(a.Year, a.Month, a.Day, a.Time, a.Zone);
    const TemeState state = Sgp4Propagator(MeanElementsOf(set)).AtJulianDate(julianDate);
    // Checked before any conversion, as a failed state has no position to show.
    if (state.Error != Sgp4Error::None) {
        std::fprintf(stderr, "kosmo: %s: %s\n", PrintableName(set.Name).c_str(),
                     OrbitErrorText(state.Error, a.Language).c_str());
        return Failure;
    }
    // Must get the same moment as the propagation, because the Earth's rotation angle depends on
    // it.
    const EarthFixedState fixed = TemeToEarthFixed(state, julianDate);
    // The arguments count longitude positive to the west, the observer to the east: -16.37 becomes
    // 16.37. The observer's height is taken as 0.
    const LookAngles look = LookAnglesFrom({a.Latitude, -a.Longitude, 0.0}, fixed);
    const GeodeticPosition beneath = GeodeticFromEarthFixed(fixed.Position);
    std::printf("%s  %s\n", PrintableName(set.Name).c_str(), LocalDateTimeText(julianDate, a.Zone).c_str());
    // Both translations must keep the same placeholders in the same order, since they share one
    // list of values.
    std::printf(Phrase(a.Language, "  Azimut %s (von Nord)  Elevation %s  Entfernung %s km\n",
                       "  Azimuth %s (from north)  Elevation %s  Range %s km\n"),
                AzimuthText(look.Azimuth, 2).c_str(), DecimalText(look.Elevation, 2).c_str(),
                DecimalText(look.Range, 1).c_str());
    // The longitude is negated back to west positive, matching what --lon takes.
    std::printf(Phrase(a.Language, "  Breite %s  Länge %s (West positiv)  Höhe %s km\n",
                       "  Latitude %s  Longitude %s (west positive)  Height %s km\n"),
                DecimalText(beneath.Latitude, 4).c_str(), DecimalText(-beneath.EastLongitude, 4).c_str(),
                DecimalText(beneath.Height, 1).c_str());
    return 0;
}
