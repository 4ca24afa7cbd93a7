// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetNight.h"

#include "planets/PlanetPhrases.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Samples the sky every ten minutes from one local noon to the next, keeps the samples in which
// the sun is low enough, and turns each planet's altitudes over them into a verdict, which is
// later put into words. JudgeNight gathers the samples once for all planets; Judge then reads them
// planet by planet through a DarkCurve and hands the one-sided cases to Going or Coming.
// VerdictText needs only the finished PlanetNight and the phrases of the language.
constexpr int SamplesPerHour = 6;
constexpr double NightSpanHours = 24.0;
// A planet seen for less than this part of the dark at its start or its
// end is an evening or a morning object.
constexpr double TwilightShare = 1.0 / 3.0;

// One dark moment with every planet's place, in AllPlanets order, so that a planet's index in that
// array also picks its curve.
struct Sample
{
    double Hours = 0.0; // local clock, 0 .. 24
    std::array<Direction, AllPlanets.size()> Planets;
};

// One planet's altitudes through the dark part of the night.
class DarkCurve
{
public:
    // Keeps references only, so the samples and the profile must outlive the curve. The samples
    // must not be empty: Last() would wrap round below zero.
    DarkCurve(const std::vector<Sample> &dark, std::size_t planet, const HorizonProfile &horizon)
        : Dark(dark), Index(planet), Horizon(horizon)
    {
    }

    // High enough to be seen, and above the place's horizon profile.
    bool Seen(std::size_t i) const
    {
        // The higher of the two limits decides: behind a 12 degree ridge a planet at 10 degrees is
        // not seen, over a flat horizon it is.
        return At(i).Elevation > std::max(SeenElevation, Horizon.AltitudeAt(At(i).Azimuth));
    }
    const Direction &At(std::size_t i) const { return Dark[i].Planets[Index]; }
    double Hours(std::size_t i) const { return Dark[i].Hours; }
    std::size_t Last() const { return Dark.size() - 1; }
    // The share of the dark from sample `from` to sample `to`.
    double Share(std::size_t from, std::size_t to) const { return Last() == 0 ? 1.0 : double(to - from) / double(Last()); }

    // The sample at which the planet stands highest while seen, if ever.
    std::optional<std::size_t> Highest() const
    {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i <= Last(); ++i)
            if (Seen(i) && (!best || At(i).Elevation > At(*best).Elevation))
                best = i;
        return best;
    }

private:
    const std::vector<Sample> &Dark;
    std::size_t Index;
    const HorizonProfile &Horizon;
};

int ClockHour(double hours)
{
    // The remainder turns a rounded 24 into midnight: 23.67 gives 24, then 0.
    return int(std::lround(hours)) % 24;
}

// Seen at dusk, gone during the night.
PlanetNight Going(const DarkCurve &curve)
{
    // Follows the unbroken run from dusk, whose first sample Judge has found seen. A planet that
    // returns later in the night does not lengthen it.
    std::size_t end = 0;
    while (end < curve.Last() && curve.Seen(end + 1))
        ++end;
    // With 60 steps of dark, a run ending at step 15 has a share of 0.25 and is Evening; one
    // ending at step 30 has 0.5 and is Until, with the direction and hour of its last seen sample.
    if (curve.Share(0, end) < TwilightShare)
        return {PlanetNight::Verdict::Evening, curve.At(0).Azimuth, 0};
    return {PlanetNight::Verdict::Until, curve.At(end).Azimuth, ClockHour(curve.Hours(end))};
}

// Coming into sight during the night, seen at dawn.
PlanetNight Coming(const DarkCurve &curve)
{
    // The mirror of Going: walks back from dawn, whose sample Judge has found seen, to the start
    // of the last unbroken run.
    std::size_t start = curve.Last();
    while (start > 0 && curve.Seen(start - 1))
        --start;
    if (curve.Share(start, curve.Last()) < TwilightShare)
        return {PlanetNight::Verdict::Morning, curve.At(curve.Last()).Azimuth, 0};
    const double hours = curve.Hours(start);
    const int hour = ClockHour(hours);
    // Hours from 12 up belong to the evening side of the night. 20.33 gives AllNightFrom 20, but
    // 23.67 rounds to hour 0 and so becomes From, to be read as from midnight.
    const bool beforeMidnight = hours >= 12.0 && hour != 0;
    return {beforeMidnight ? PlanetNight::Verdict::AllNightFrom : PlanetNight::Verdict::From, curve.At(start).Azimuth,
            hour};
}

PlanetNight Judge(const std::vector<Sample> &dark, std::size_t index, double noonElongation,
                  const HorizonProfile &horizon)
{
    if (dark.empty())
        return {PlanetNight::Verdict::NoDarkness, 0.0, 0};
    const DarkCurve curve(dark, index, horizon);
    const std::optional<std::size_t> highest = curve.Highest();
    // Elongation is negative west of the sun, hence the absolute value. It matters only for a
    // planet never seen in the dark.
    if (!highest) {
        return {std::fabs(noonElongation) < NearSunElongation ? PlanetNight::Verdict::NearSun
                                                              : PlanetNight::Verdict::BelowHorizon,
                0.0, 0};
    }
    bool all = true;
    for (std::size_t i = 0; i <= curve.Last(); ++i)
        all = all && curve.Seen(i);
    if (all)
        return {PlanetNight::Verdict::AllNight, curve.At(*highest).Azimuth, 0};
    // The order matters: a planet seen at dusk and again at dawn with a gap between is judged by
    // its evening run.
    if (curve.Seen(0))
        return Going(curve);
    if (curve.Seen(curve.Last()))
        return Coming(curve);
    return {PlanetNight::Verdict::Night, curve.At(*highest).Azimuth, 0};
}

}

std::array<PlanetNight, AllPlanets.size()> JudgeNight(const Observer &observer, int day, int month, int year,
                                                     double hours, double zone, const HorizonProfile &horizon)
{
    // The night belongs to the noon before it.
    const double noon = hours >= 12.0 ? 12.0 : -12.0;
    const PlanetMoment start = MomentFromLocal(day, month, year, noon, zone);
    std::vector<Sample> dark;
    std::array<double, AllPlanets.size()> elongations{};
    const int count = int(NightSpanHours * SamplesPerHour);
    for (int i = 0; i <= count; ++i) {
        const PlanetSky sky(Later(start, i / (24.0 * SamplesPerHour)), observer);
        // Step 72 of 144 is local midnight. The elongations are taken before the darkness test, so
        // they are set even when midnight itself is not dark.
        if (i == count / 2) {
            for (std::size_t p = 0; p < AllPlanets.size(); ++p)
                elongations[p] = sky.Place(AllPlanets[p]).Elongation;
        }
        if (sky.Sun().Elevation >= DarkSunElevation)
            continue;
        Sample sample;
        // Adding 24 keeps the dividend positive when noon is -12. Step 50 after noon gives 36 +
        // 8.33 = 44.33, hence 20.33 on the clock.
        sample.Hours = std::fmod(noon + 24.0 + double(i) / SamplesPerHour, 24.0);
        for (std::size_t p = 0; p < AllPlanets.size(); ++p)
            sample.Planets[p] = sky.Place(AllPlanets[p]).Sky;
        dark.push_back(sample);
    }
    std::array<PlanetNight, AllPlanets.size()> result;
    for (std::size_t p = 0; p < AllPlanets.size(); ++p)
        result[p] = Judge(dark, p, elongations[p], horizon);
    return result;
}

std::string CompassWord(double azimuth, InterfaceLanguage language)
{
    const auto &words = PlanetPhrasesIn(language).CompassWords;
    // Two remainders bring any azimuth, negative ones too, into one turn: -10 becomes 350. Then
    // 350 / 45 rounds to 8, and the remainder by the table size leads back to north.
    const double a = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    return std::string(words[std::size_t(std::lround(a / 45.0)) % words.size()]);
}

std::string_view CompassPoint(double azimuth, InterfaceLanguage language)
{
    const auto &points = PlanetPhrasesIn(language).CompassPoints;
    const double a = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    return points[std::size_t(std::lround(a / 22.5)) % points.size()];
}

std::string VerdictText(const PlanetNight &night, InterfaceLanguage language)
{
    using enum PlanetNight::Verdict;
    const PlanetPhrases &phrases = PlanetPhrasesIn(language);
    const std::string where = std::string(phrases.InThe) + CompassWord(night.Azimuth, language);
    // The hour is read only for AllNightFrom, From and Until, and AllNightFrom names no direction
    // although its azimuth is set.
    switch (night.Kind) {
    case Evening: return std::string(phrases.Evening) + CompassWord(night.Azimuth, language);
    case Morning: return std::string(phrases.Morning) + CompassWord(night.Azimuth, language);
    case AllNight: return std::string(phrases.AllNight);
    case AllNightFrom: return std::string(phrases.AllNight) + " " + std::string(phrases.From) + ClockText(night.Hour, language);
    case From: return std::string(phrases.From) + ClockText(night.Hour, language) + where;
    case Until: return std::string(phrases.Until) + ClockText(night.Hour, language) + where;
    case Night: return std::string(phrases.Night) + CompassWord(night.Azimuth, language);
    case NearSun: return std::string(phrases.NearSun);
    case BelowHorizon: return std::string(phrases.BelowHorizon);
    case NoDarkness: return std::string(phrases.NoDarkness);
    }
    // Reached only if Kind holds none of the listed values.
    return {};
}
