// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetDay.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <functional>

namespace {

constexpr int HoursPerDay = 24;
constexpr int RefineSteps = 6;

using Curve = std::function<double(double hours)>;

// The position of `planet` at a local hour of the day.
class DayCurve
{
public:
    DayCurve(Planet planet, const Observer &observer, const PlanetMoment &midnight)
        : Body(planet), Where(observer), Midnight(midnight)
    {
    }

    Direction At(double hours) const
    {
        return PlanetSky(Later(Midnight, hours / HoursPerDay), Where).Place(Body).Sky;
    }

    // The hour angle in degrees, -180 .. 180, of a place of this curve:
    // its azimuth and altitude give it back.
    double HourAngle(const Direction &d) const
    {
        double ha = 0.0, dec = 0.0;
        eraAe2hd(d.Azimuth * ERFA_DD2R, d.Elevation * ERFA_DD2R, Where.Latitude * ERFA_DD2R, &ha, &dec);
        return eraAnpm(ha) * ERFA_DR2D;
    }

private:
    Planet Body;
    Observer Where;
    PlanetMoment Midnight;
};

// The zero of `f` between a and b (values fa, fb of opposite sign), by
// regula falsi with the Illinois step.
double Refine(const Curve &f, double a, double fa, double b, double fb)
{
    int side = 0;
    double c = a;
    for (int step = 0; step < RefineSteps * 3; ++step) {
        c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0 || std::fabs(b - a) < 1e-6)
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

// The first upward and downward crossings of zero between the hourly
// samples y[0..24], refined on `f`.
void FindCrossings(const Curve &f, const double (&y)[HoursPerDay + 1], PlanetDay &result)
{
    for (int h = 0; h < HoursPerDay; ++h) {
        const double a = y[h];
        const double b = y[h + 1];
        if ((a > 0) == (b > 0))
            continue;
        const double t = Refine(f, h, a, h + 1, b);
        if (b > 0 && !result.Rising)
            result.Rising = t;
        else if (b <= 0 && !result.Setting)
            result.Setting = t;
    }
}

}

PlanetDay FindPlanetDay(Planet planet, const Observer &observer, int day, int month, int year, double zone)
{
    const DayCurve curve(planet, observer, MomentFromLocal(day, month, year, 0.0, zone));
    PlanetDay result;
    const Curve elevation = [&curve](double hours) { return curve.At(hours).Elevation; };
    const Curve hourAngle = [&curve](double hours) { return curve.HourAngle(curve.At(hours)); };

    double y[HoursPerDay + 1];
    double ha[HoursPerDay + 1];
    for (int h = 0; h <= HoursPerDay; ++h) {
        const Direction d = curve.At(h);
        y[h] = d.Elevation;
        ha[h] = curve.HourAngle(d);
    }
    FindCrossings(elevation, y, result);
    if (!result.Rising && !result.Setting)
        result.DayState = y[0] > 0 ? PlanetDay::State::AlwaysUp : PlanetDay::State::NeverUp;

    for (int h = 0; h < HoursPerDay; ++h) {
        // The upper transit: the hour angle passes from east (negative) to
        // west; the jump from +180 to -180 is the lower one.
        if (ha[h] < 0 && ha[h + 1] >= 0 && ha[h + 1] - ha[h] < 180) {
            const double t = Refine(hourAngle, h, ha[h], h + 1, ha[h + 1]);
            result.Culmination = t;
            result.CulminationElevation = curve.At(t).Elevation;
            break;
        }
    }
    return result;
}
