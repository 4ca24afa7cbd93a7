// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetHorizon.h"

#include "horizon/BodyClearing.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cstdio>

namespace {

// Two minutes between samples: no planet crosses an edge of the profile
// and back within that time; bisection then fixes the moment to a second.
constexpr int SamplesPerDay = 720;
constexpr double HourTolerance = 1.0 / 3600;

using Margins = std::array<double, AllPlanets.size()>;

// How far each planet stands above the profile in its direction, degrees
// (negative: behind it).
Margins MarginsAt(const Observer &observer, int day, int month, int year, double zone, double hours,
                  const HorizonProfile &profile)
{
    const PlanetSky sky(MomentFromLocal(day, month, year, hours, zone), observer);
    Margins margins{};
    for (std::size_t i = 0; i < AllPlanets.size(); ++i) {
        // The profile's edge, seen at `edge`, lies at the true altitude
        // the standard refraction lifts to it, as the table's -34' at 0.
        const Direction place = sky.Place(AllPlanets[i]).Sky;
        const double edge = profile.AltitudeAt(place.Azimuth);
        margins[i] = place.Elevation - (edge - Refraction(edge));
    }
    return margins;
}

struct DayScan
{
    const Observer &Where;
    int Day, Month, Year;
    double Zone;
    const HorizonProfile &Profile;

    double Margin(std::size_t planet, double hours) const
    {
        return MarginsAt(Where, Day, Month, Year, Zone, hours, Profile)[planet];
    }

    // The crossing of one planet between two samples, to a second.
    double Crossing(std::size_t planet, double from, double to) const
    {
        const bool rising = Margin(planet, from) < 0;
        while (to - from > HourTolerance) {
            const double middle = (from + to) / 2;
            ((Margin(planet, middle) < 0) == rising ? from : to) = middle;
        }
        return (from + to) / 2;
    }
};

std::string TimeOrDashes(const std::optional<double> &hours)
{
    return hours ? HourText(*hours) : std::string("--:--");
}

}

std::array<PlanetHorizonTimes, AllPlanets.size()> PlanetHorizonTimesOf(const Observer &observer, int day, int month,
                                                                      int year, double zone,
                                                                      const HorizonProfile &profile)
{
    std::array<PlanetHorizonTimes, AllPlanets.size()> times{};
    for (std::size_t i = 0; i < AllPlanets.size(); ++i)
        times[i].Body = AllPlanets[i];
    if (profile.Flat())
        return times;
    const DayScan scan{observer, day, month, year, zone, profile};
    Margins before = MarginsAt(observer, day, month, year, zone, 0, profile);
    for (int sample = 1; sample <= SamplesPerDay; ++sample) {
        const double from = 24.0 * (sample - 1) / SamplesPerDay, to = 24.0 * sample / SamplesPerDay;
        const Margins after = MarginsAt(observer, day, month, year, zone, to, profile);
        for (std::size_t i = 0; i < AllPlanets.size(); ++i) {
            // The first clearing counts, and the last sinking that is not
            // followed by another clearing on the same day.
            if (before[i] < 0 && after[i] >= 0) {
                if (!times[i].Clears)
                    times[i].Clears = scan.Crossing(i, from, to);
                times[i].Sinks.reset();
            } else if (before[i] >= 0 && after[i] < 0) {
                times[i].Sinks = scan.Crossing(i, from, to);
            }
        }
        before = after;
    }
    return times;
}

std::vector<std::string> PlanetHorizonLines(const std::array<PlanetHorizonTimes, AllPlanets.size()> &times,
                                            InterfaceLanguage language)
{
    std::vector<std::string> lines{
        Phrase(language, "  Über dem Horizont des Standorts:", "  Over the location's horizon:")};
    for (const PlanetHorizonTimes &planet : times) {
        char line[96];
        const std::string name(PlanetName(planet.Body, language));
        std::snprintf(line, sizeof line,
                      Phrase(language, "  %-9s frei ab %s   verdeckt ab %s", "  %-9s clear from %s   hidden from %s"),
                      name.c_str(), TimeOrDashes(planet.Clears).c_str(), TimeOrDashes(planet.Sinks).c_str());
        lines.emplace_back(line);
    }
    return lines;
}
