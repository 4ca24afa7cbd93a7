// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetNight.h"

#include "planets/PlanetPhrases.h"

#include <cmath>
#include <vector>

namespace {

// Samples the sky every ten minutes from one local noon to the next, keeps the samples where the
// sun is low enough, and derives a verdict for each planet from them. JudgeNight builds a single
// list of dark samples in time order and hands it to Judge once per planet, so front and back
// stand for the start and end of darkness. VerdictText later turns a verdict into words, with
// CompassWord supplying the direction.
constexpr int SamplesPerHour = 6;
constexpr double NightSpanHours = 24.0;

struct Sample
{
    std::array<Direction, AllPlanets.size()> Planets;
};

PlanetNight Judge(const std::vector<Sample> &dark, std::size_t index, double noonElongation)
{
    PlanetNight night;
    if (dark.empty()) {
        night.Kind = PlanetNight::Verdict::NoDarkness;
        return night;
    }
    auto up = [&](const Sample &s) { return s.Planets[index].Elevation > SeenElevation; };
    const bool first = up(dark.front());
    const bool last = up(dark.back());
    // Means something only once `any` is true; until then index 0 is just a placeholder.
    std::size_t highest = 0;
    bool any = false;
    for (std::size_t i = 0; i < dark.size(); ++i) {
        if (!up(dark[i]))
            continue;
        if (!any || dark[i].Planets[index].Elevation > dark[highest].Planets[index].Elevation)
            highest = i;
        any = true;
    }
    bool all = any;
    for (const Sample &s : dark)
        all = all && up(s);
    // The order of the tests matters: a planet up all night is also up in the first and last
    // samples, and one up at both ends but down between them counts as Evening.
    if (all) {
        night.Kind = PlanetNight::Verdict::AllNight;
        night.Azimuth = dark[highest].Planets[index].Azimuth;
    } else if (first) {
        night.Kind = PlanetNight::Verdict::Evening;
        night.Azimuth = dark.front().Planets[index].Azimuth;
    } else if (last) {
        night.Kind = PlanetNight::Verdict::Morning;
        night.Azimuth = dark.back().Planets[index].Azimuth;
    } else if (any) {
        night.Kind = PlanetNight::Verdict::Night;
        night.Azimuth = dark[highest].Planets[index].Azimuth;
    } else {
        // Elongation is signed, west of the sun negative, hence fabs: -12 gives NearSun, -35 gives
        // BelowHorizon.
        night.Kind = std::fabs(noonElongation) < NearSunElongation ? PlanetNight::Verdict::NearSun
                                                                   : PlanetNight::Verdict::BelowHorizon;
    }
    return night;
}

}

std::array<PlanetNight, AllPlanets.size()> JudgeNight(const Observer &observer, int day, int month, int year,
                                                     double hours, double zone)
{
    // The night belongs to the noon before it.
    const double noon = hours >= 12.0 ? 12.0 : -12.0;
    // An hour of -12 is valid here, since MomentFromLocal simply adds it to 0h of the date; this
    // reaches the previous day's noon even across a month's start.
    const PlanetMoment start = MomentFromLocal(day, month, year, noon, zone);
    std::vector<Sample> dark;
    std::array<double, AllPlanets.size()> elongations{};
    const int count = int(NightSpanHours * SamplesPerHour);
    for (int i = 0; i <= count; ++i) {
        const PlanetSky sky(Later(start, i / (24.0 * SamplesPerHour)), observer);
        // Sample 72 of 0..144, twelve hours after noon. This stands before the darkness test so
        // that elongations are filled even when that sample is not dark.
        if (i == count / 2) {
            for (std::size_t p = 0; p < AllPlanets.size(); ++p)
                elongations[p] = sky.Place(AllPlanets[p]).Elongation;
        }
        if (sky.Sun().Elevation >= DarkSunElevation)
            continue;
        Sample sample;
        for (std::size_t p = 0; p < AllPlanets.size(); ++p)
            sample.Planets[p] = sky.Place(AllPlanets[p]).Sky;
        dark.push_back(sample);
    }
    std::array<PlanetNight, AllPlanets.size()> result;
    for (std::size_t p = 0; p < AllPlanets.size(); ++p)
        result[p] = Judge(dark, p, elongations[p]);
    return result;
}

std::string CompassWord(double azimuth, InterfaceLanguage language)
{
    const auto &words = PlanetPhrasesIn(language).CompassWords;
    // The second fmod brings negative azimuths into range: -45 becomes 315, which is word 7,
    // northwest.
    const double a = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    // The remainder closes the circle: 350 / 45 rounds to 8, which wraps to word 0, north.
    return std::string(words[std::size_t(std::lround(a / 45.0)) % words.size()]);
}

std::string VerdictText(const PlanetNight &night, InterfaceLanguage language)
{
    using enum PlanetNight::Verdict;
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    switch (night.Kind) {
    case Evening: return std::string(phrases.Evening) + CompassWord(night.Azimuth, language);
    case Morning: return std::string(phrases.Morning) + CompassWord(night.Azimuth, language);
    case AllNight: return std::string(phrases.AllNight);
    case Night: return std::string(phrases.Night) + CompassWord(night.Azimuth, language);
    case NearSun: return std::string(phrases.NearSun);
    case BelowHorizon: return std::string(phrases.BelowHorizon);
    case NoDarkness: return std::string(phrases.NoDarkness);
    }
    return {};
}
