// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SunOutage.h"

#include "kosmolib.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double RadiansPerDegree = 3.141592653589793 / 180;
// The coarse scan of a candidate day: the sun moves 2.5 degrees in this
// time, so the separation has one minimum between two neighbouring
// samples around the closest one.
constexpr double CoarseStep = 10.0 / 60;
// Refinement ends at one second of time.
constexpr double HourTolerance = 1.0 / 3600;
// The last moment of a local day that the scan looks at.
constexpr double LastHour = 24 - HourTolerance;
// How far the sun's declination may move from its noon value within a day,
// with room to spare (it moves at most 0.4 degrees a day).
constexpr double DeclinationSlack = 1.0;
constexpr double GoldenSection = 0.6180339887498949;

int16_t Short(int value)
{
    return static_cast<int16_t>(value);
}

}

SunOutage::SunOutage(const SunOutageRequest &request)
    : Request(request),
      View(SatelliteView::Compute(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      LimitAngle(request.Dish.Width() / 2 + SunRadius)
{
}

// The SUN instance holds place, zone and the day of the search; only the
// time of day changes here, so the engine's rise/set scan of the day is
// computed once and then reused.
SunOutage::Sample SunOutage::SunAt(double hour) const
{
    SUN_SET_TIME(hour);
    SUN_CALCULATE(0);
    return {SkySeparation({SUN_GET_AZ(), SUN_GET_EL()}, View.Direction), SUN_GET_EL()};
}

bool SunOutage::Inside(double hour) const
{
    const Sample sample = SunAt(hour);
    return sample.Separation <= LimitAngle && sample.Elevation > 0;
}

// Golden-section search for the smallest separation within one coarse
// step on either side of the closest coarse sample.
double SunOutage::ClosestHour(double hint) const
{
    double low = std::max(0.0, hint - CoarseStep);
    double high = std::min(LastHour, hint + CoarseStep);
    double left = high - GoldenSection * (high - low);
    double right = low + GoldenSection * (high - low);
    double leftValue = SunAt(left).Separation;
    double rightValue = SunAt(right).Separation;
    while (high - low > HourTolerance) {
        if (leftValue < rightValue) {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - GoldenSection * (high - low);
            leftValue = SunAt(left).Separation;
        } else {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + GoldenSection * (high - low);
            rightValue = SunAt(right).Separation;
        }
    }
    return (low + high) / 2;
}

// From an hour inside the beam, steps of one coarse step in `direction`
// (-1 earlier, +1 later) until the sun is outside or the day ends, then
// halves the last step down to the tolerance.
double SunOutage::Boundary(double inside, double direction) const
{
    double outside = inside;
    for (;;) {
        outside = std::clamp(inside + direction * CoarseStep, 0.0, LastHour);
        if (!Inside(outside))
            break;
        if (outside == 0.0 || outside == LastHour)
            return outside;
        inside = outside;
    }
    while (std::fabs(outside - inside) > HourTolerance) {
        const double middle = (inside + outside) / 2;
        if (Inside(middle))
            inside = middle;
        else
            outside = middle;
    }
    return (inside + outside) / 2;
}

// The satellite's declination as seen from the place (topocentric).
double SunOutage::SatelliteDeclination() const
{
    const double latitude = Request.Latitude * RadiansPerDegree;
    const double elevation = View.Direction.Elevation * RadiansPerDegree;
    const double azimuth = View.Direction.Azimuth * RadiansPerDegree;
    const double sine = std::sin(latitude) * std::sin(elevation)
        + std::cos(latitude) * std::cos(elevation) * std::cos(azimuth);
    return std::asin(std::clamp(sine, -1.0, 1.0)) / RadiansPerDegree;
}

// The hour of the smallest separation among the coarse samples of the day.
double SunOutage::CoarseClosestHour() const
{
    double hint = 0;
    double nearest = SunAt(0).Separation;
    for (int step = 1; step * CoarseStep < 24; ++step) {
        const double hour = step * CoarseStep;
        const double separation = SunAt(hour).Separation;
        if (separation < nearest) {
            nearest = separation;
            hint = hour;
        }
    }
    return hint;
}

std::optional<SunOutageDay> SunOutage::OutageOn(int day, int month, double satelliteDeclination) const
{
    SUN_SET_TMJ(Short(day), Short(month), Short(Request.Year));
    SunAt(12);
    if (std::fabs(SUN_GET_DE() - satelliteDeclination) > LimitAngle + DeclinationSlack)
        return std::nullopt;
    const double closest = ClosestHour(CoarseClosestHour());
    const Sample sample = SunAt(closest);
    if (sample.Separation > LimitAngle || sample.Elevation <= 0)
        return std::nullopt;
    return SunOutageDay{day, month, Request.Year, Boundary(closest, -1), closest, Boundary(closest, +1),
                        sample.Separation};
}

std::vector<SunOutageDay> SunOutage::Days() const
{
    std::vector<SunOutageDay> days;
    if (!View.Visible)
        return days;
    const double declination = SatelliteDeclination();
    SUN_SET_LAENGE(Request.Longitude);
    SUN_SET_BREITE(Request.Latitude);
    SUN_SET_ZEITZONE(Request.Zone);
    CAL_SET_ZEITZONE(0);
    CAL_SET_TIME(12);
    CAL_SET_TMJ(1, 1, Short(Request.Year));
    for (; CAL_GET_YEAR() == Request.Year; CAL_INC()) {
        if (const auto outage = OutageOn(CAL_GET_DAY(), CAL_GET_MONTH(), declination))
            days.push_back(*outage);
    }
    return days;
}
