// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deep-space part of SDP4 (Spacetrack Report No. 3, section 10): set
// up once from the lunisolar geometry and the resonance, then added to the
// secular elements at each time.
#include "orbits/Sgp4DeepSpace.h"

#include "orbits/Sgp4Constants.h"
#include "orbits/Sgp4Lunisolar.h"
#include "orbits/Sgp4Resonance.h"

DeepSpaceTerms InitialiseDeepSpace(const EpochOrbit &orbit, const SecularTerms &secular)
{
    const LunisolarSetup setup = SetUpLunisolar(orbit);
    DeepSpaceTerms terms;
    terms.Sun = setup.SunPeriodics;
    terms.Moon = setup.MoonPeriodics;
    terms.Rates = LunisolarSecularRates(orbit, setup);
    terms.Resonance = SetUpResonance(orbit, secular, terms.Rates);
    return terms;
}

void ApplyDeepSecular(const Sgp4Model &model, double minutes, MeanState &state)
{
    const LunisolarRates &rates = model.Deep.Rates;
    state.Eccentricity += rates.Eccentricity * minutes;
    state.Inclination += rates.Inclination * minutes;
    state.Perigee += rates.Perigee * minutes;
    state.Node += rates.Node * minutes;
    state.MeanAnomaly += rates.MeanAnomaly * minutes;
    const ResonanceKind kind = model.Deep.Resonance.Kind;
    if (kind == ResonanceKind::None)
        return;
    const ResonantMotion motion = IntegrateResonance(model, minutes);
    const double theta = std::fmod(model.Epoch.Gsto + minutes * EarthRotationPerMinute, TwoPi);
    if (kind == ResonanceKind::HalfDay)
        state.MeanAnomaly = motion.Longitude - 2.0 * state.Node + 2.0 * theta;
    else
        state.MeanAnomaly = motion.Longitude - state.Node - state.Perigee + theta;
    const double n0 = model.Epoch.MeanMotion;
    state.MeanMotion = n0 + (motion.MeanMotion - n0);
}
