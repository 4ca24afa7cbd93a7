// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetDay.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <functional>

namespace {

constexpr int HoursPerDay = 24;
constexpr int RefineSteps = 18;
constexpr double RefineLimit = 1e-6; // hours
// A span shorter than this is not halved further: a dip below the horizon
// and back within it is shorter than the minute the times are shown to.
constexpr double ShortestSpan = 1.0 / 60.0;
// The earth turns 15.04 degrees an hour; a planet's own motion in
// declination stays under 0.1 degree an hour (Mercury's fastest), parallax
// changes it by far less. The bound adds a margin to both.
constexpr double TurningRate = 15.05;
constexpr double OwnMotion = 0.25;

using Curve = std::function<double(double hours)>;

// The hour angle in degrees, -180 .. 180, of a direction seen from `latitude`.
double HourAngle(const Direction &d, double latitude)
{
    double ha = 0.0, dec = 0.0;
    eraAe2hd(d.Azimuth * ERFA_DD2R, d.Elevation * ERFA_DD2R, latitude * ERFA_DD2R, &ha, &dec);
    return eraAnpm(ha) * ERFA_DR2D;
}

// The zero of `f` between a and b (values fa, fb of opposite sign), by
// regula falsi with the Illinois step.
double Refine(const Curve &f, double a, double fa, double b, double fb)
{
    int side = 0;
    double c = a;
    for (int step = 0; step < RefineSteps; ++step) {
        c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0 || std::fabs(b - a) < RefineLimit)
            break;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2;
            side = 1;
        }
    }
    return c;
}

// Finds the horizon crossings of one planet's altitude curve (altitude
// above PlanetHorizon) and keeps the first rising and setting.
class CrossingSearch
{
public:
    CrossingSearch(const Curve &altitude, double latitude, PlanetDay &day)
        : Altitude(altitude), Rate(TurningRate * std::cos(latitude * ERFA_DD2R) + OwnMotion), Day(day)
    {
    }

    // The span from a to b with the altitudes fa and fb at its ends.
    void Span(double a, double fa, double b, double fb)
    {
        if ((fa > 0) != (fb > 0)) {
            Note(Refine(Altitude, a, fa, b, fb), fb > 0);
            return;
        }
        // Out to the horizon and back takes at least (|fa| + |fb|) / Rate.
        if (std::fabs(fa) + std::fabs(fb) > Rate * (b - a) || b - a < ShortestSpan)
            return;
        const double middle = (a + b) / 2;
        const double fm = Altitude(middle);
        Span(a, fa, middle, fm);
        Span(middle, fm, b, fb);
    }

private:
    void Note(double hours, bool rising)
    {
        std::optional<double> &event = rising ? Day.Rising : Day.Setting;
        if (!event)
            event = hours;
    }

    const Curve &Altitude;
    double Rate;
    PlanetDay &Day;
};

// The upper transit: the hour angle passes from east (negative) to west;
// the jump from +180 to -180 is the lower one.
void FindCulmination(const Curve &hourAngle, const Curve &altitude, const double (&ha)[HoursPerDay + 1],
                     PlanetDay &day)
{
    for (int h = 0; h < HoursPerDay; ++h) {
        if (ha[h] < 0 && ha[h + 1] >= 0 && ha[h + 1] - ha[h] < 180) {
            const double t = Refine(hourAngle, h, ha[h], h + 1, ha[h + 1]);
            day.Culmination = t;
            day.CulminationElevation = altitude(t) + PlanetHorizon;
            return;
        }
    }
}

}

std::array<PlanetDay, AllPlanets.size()> FindPlanetDays(const Observer &observer, int day, int month, int year,
                                                        double zone)
{
    const PlanetMoment midnight = MomentFromLocal(day, month, year, 0.0, zone);
    std::array<std::array<Direction, HoursPerDay + 1>, AllPlanets.size()> hourly;
    for (int h = 0; h <= HoursPerDay; ++h) {
        const PlanetSky sky(Later(midnight, double(h) / HoursPerDay), observer);
        for (std::size_t p = 0; p < AllPlanets.size(); ++p)
            hourly[p][std::size_t(h)] = sky.Place(AllPlanets[p]).Sky;
    }

    std::array<PlanetDay, AllPlanets.size()> days;
    for (std::size_t p = 0; p < AllPlanets.size(); ++p) {
        const Planet planet = AllPlanets[p];
        const auto at = [&](double hours) { return PlanetSky(Later(midnight, hours / HoursPerDay), observer).Place(planet).Sky; };
        const Curve altitude = [&](double hours) { return at(hours).Elevation - PlanetHorizon; };
        const Curve hourAngle = [&](double hours) { return HourAngle(at(hours), observer.Latitude); };
        double y[HoursPerDay + 1];
        double ha[HoursPerDay + 1];
        for (int h = 0; h <= HoursPerDay; ++h) {
            y[h] = hourly[p][std::size_t(h)].Elevation - PlanetHorizon;
            ha[h] = HourAngle(hourly[p][std::size_t(h)], observer.Latitude);
        }
        PlanetDay &result = days[p];
        CrossingSearch search(altitude, observer.Latitude, result);
        for (int h = 0; h < HoursPerDay; ++h)
            search.Span(h, y[h], h + 1, y[h + 1]);
        if (!result.Rising && !result.Setting)
            result.DayState = y[0] > 0 ? PlanetDay::State::AlwaysUp : PlanetDay::State::NeverUp;
        FindCulmination(hourAngle, altitude, ha, result);
    }
    return days;
}
