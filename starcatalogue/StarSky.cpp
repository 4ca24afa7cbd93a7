// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starcatalogue/StarSky.h"

#include <erfam.h>

#include <cmath>

namespace {

// One milli-arc second in radians.
constexpr double MilliArcSecond = ERFA_DAS2R / 1000.0;

std::array<double, 3> UnitVector(double rightAscension, double declination)
{
    const double alpha = rightAscension * ERFA_DD2R;
    const double delta = declination * ERFA_DD2R;
    return {std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
}

// The proper motion as the yearly change of the unit vector: along the
// directions of growing right ascension and growing declination in the
// plane tangent to the sky at the star (the motion in right ascension
// already holds the factor cos(declination)).
std::array<double, 3> MotionVector(const CatalogueStar &star)
{
    const double alpha = star.RightAscension * ERFA_DD2R;
    const double delta = star.Declination * ERFA_DD2R;
    const double east = star.MotionRightAscension * MilliArcSecond;
    const double north = star.MotionDeclination * MilliArcSecond;
    return {-east * std::sin(alpha) - north * std::sin(delta) * std::cos(alpha),
            east * std::cos(alpha) - north * std::sin(delta) * std::sin(alpha), north * std::cos(delta)};
}

}

StarSky::StarSky(const StarCatalogue &catalogue)
{
    StarVectors.reserve(catalogue.Stars().size());
    for (const CatalogueStar &star : catalogue.Stars())
        StarVectors.push_back(Moving{UnitVector(star.RightAscension, star.Declination), MotionVector(star)});
    for (const Constellation &constellation : catalogue.Constellations())
        MiddleVectors.push_back(UnitVector(constellation.MiddleRightAscension, constellation.MiddleDeclination));
}

void StarSky::Compute(const PlanetMoment &moment, const Observer &observer)
{
    if (LastMoment && LastMoment->JulianUT == moment.JulianUT && LastMoment->JulianTT == moment.JulianTT
        && LastObserver.Longitude == observer.Longitude && LastObserver.Latitude == observer.Latitude)
        return;
    const HorizonFrame frame(moment, observer);
    const double years = frame.Years();
    StarPlaces.resize(StarVectors.size());
    for (std::size_t i = 0; i < StarVectors.size(); ++i) {
        const Moving &star = StarVectors[i];
        const double now[3] = {star.Position[0] + years * star.Motion[0], star.Position[1] + years * star.Motion[1],
                               star.Position[2] + years * star.Motion[2]};
        StarPlaces[i] = frame.Place(now);
    }
    MiddlePlaces.resize(MiddleVectors.size());
    for (std::size_t i = 0; i < MiddleVectors.size(); ++i)
        MiddlePlaces[i] = frame.Place(MiddleVectors[i].data());
    LastMoment = moment;
    LastObserver = observer;
}
