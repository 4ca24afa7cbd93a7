// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SunOutage.h"

#include "kosmolib.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

// Neither the sun's separation from a fixed direction nor its elevation
// changes faster than the earth turns (15.04 degrees an hour); the bound
// keeps room for the engine's refraction near the horizon. A step of
// (angle to the border) / bound therefore never jumps over a pass.
constexpr double FastestDegreesPerHour = 20;
// The smallest step of the scan, and the time of a pass it may miss.
constexpr double ShortestStep = 5.0 / 3600;
// Refinement ends at one second of time.
constexpr double HourTolerance = 1.0 / 3600;
constexpr double GoldenSection = 0.6180339887498949;

int16_t Short(int value)
{
    return static_cast<int16_t>(value);
}

constexpr double SecondsPerHour = 3600;
constexpr double SecondsPerDay = 86400;
// Before the Gregorian calendar the engine counts Julian dates, and no
// region keeps rules for such years: the search keeps its zone there.
constexpr int FirstClockYear = 1583;

// Seconds since 1970-01-01 00:00 UTC of 00:00 UTC on the 1st of January.
std::int64_t NewYearSeconds(int year)
{
    using namespace std::chrono;
    const sys_days day{std::chrono::year{year} / January / 1};
    return duration_cast<seconds>(day.time_since_epoch()).count();
}

// The date and the hour of the day a clock shows.
struct ClockTime
{
    int Day = 0;
    int Month = 0;
    int Year = 0;
    double Hour = 0;
};

// What a clock `offset` seconds east of UTC shows at `utcSeconds`.
ClockTime ClockTimeAt(double utcSeconds, int offset)
{
    using namespace std::chrono;
    const double shown = utcSeconds + offset;
    const double dayNumber = std::floor(shown / SecondsPerDay);
    const year_month_day date{sys_days{days{static_cast<long>(dayNumber)}}};
    return {static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(date.year()), (shown - dayNumber * SecondsPerDay) / SecondsPerHour};
}

}

SunOutage::SunOutage(const SunOutageRequest &request)
    : Request(request),
      View(SatelliteView::Compute(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      LimitAngle(request.Dish.Width() / 2 + SunRadius)
{
    if (Request.Clock.Follows() && Request.Year >= FirstClockYear)
        Request.Zone = Request.Clock.OffsetAt(NewYearSeconds(Request.Year)) / SecondsPerHour;
    else
        Request.Clock = PlaceClock();
    CAL_SET_ZEITZONE(0);
    CAL_SET_TIME(12);
    CAL_SET_TMJ(1, 1, Short(request.Year));
    for (; CAL_GET_YEAR() == request.Year; CAL_INC())
        Dates.push_back({CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR()});
    Dates.push_back({CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR()});
}

// The SUN instance keeps place, zone and day; the engine computes its
// rise/set scan once per day, so the day is set only when it changes.
void SunOutage::SetDay(int dayIndex) const
{
    if (dayIndex == CurrentDay)
        return;
    const Date &date = Dates[static_cast<std::size_t>(dayIndex)];
    SUN_SET_TMJ(Short(date.Day), Short(date.Month), Short(date.Year));
    CurrentDay = dayIndex;
}

SunOutage::Sample SunOutage::SunAt(double moment) const
{
    const int lastDay = static_cast<int>(Dates.size()) - 1;
    const int dayIndex = std::clamp(static_cast<int>(std::floor(moment / 24)), 0, lastDay);
    SetDay(dayIndex);
    SUN_SET_TIME(moment - 24.0 * dayIndex);
    SUN_CALCULATE(0);
    return {SkySeparation({SUN_GET_AZ(), SUN_GET_EL()}, View.Direction), SUN_GET_EL()};
}

bool SunOutage::Inside(const Sample &sample) const
{
    return sample.Separation <= LimitAngle && sample.Elevation > 0;
}

// Hours that certainly pass before the sun is inside: both the beam and the
// horizon have to be crossed.
double SunOutage::TimeToEnter(const Sample &sample) const
{
    const double angle = std::max(sample.Separation - LimitAngle, -sample.Elevation);
    return std::max(angle / FastestDegreesPerHour, ShortestStep);
}

// Hours that certainly pass before the sun leaves the beam or sets.
double SunOutage::TimeToLeave(const Sample &sample) const
{
    const double angle = std::min(LimitAngle - sample.Separation, sample.Elevation);
    return std::max(angle / FastestDegreesPerHour, ShortestStep);
}

// Halves the time between a moment inside and one outside down to the
// tolerance; the middle of the last step.
double SunOutage::Crossing(double inside, double outside) const
{
    while (std::fabs(outside - inside) > HourTolerance) {
        const double middle = (inside + outside) / 2;
        if (Inside(SunAt(middle)))
            inside = middle;
        else
            outside = middle;
    }
    return (inside + outside) / 2;
}

double SunOutage::LeavingAfter(double inside) const
{
    const double last = 24.0 * static_cast<double>(Dates.size()) - HourTolerance;
    for (;;) {
        const double next = std::min(inside + TimeToLeave(SunAt(inside)), last);
        if (!Inside(SunAt(next)))
            return Crossing(inside, next);
        if (next == last)
            return last;
        inside = next;
    }
}

// Golden-section search for the smallest separation in the pass: one
// minimum in the whole pass, so also in its part above the horizon.
double SunOutage::ClosestBetween(double start, double end) const
{
    double low = start;
    double high = end;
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

SunOutageDay SunOutage::Outage(double start, double end) const
{
    const double closest = ClosestBetween(start, end);
    const double separation = SunAt(closest).Separation;
    // Just outside the borders: which of the two conditions failed there.
    const Sample before = SunAt(std::max(start - HourTolerance, 0.0));
    const Sample after = SunAt(end + HourTolerance);
    const Date &date = Dates[static_cast<std::size_t>(start / 24)];
    const auto hourOfDay = [](double moment) { return moment - 24 * std::floor(moment / 24); };
    SunOutageDay outage{date.Day, date.Month, date.Year, hourOfDay(start), hourOfDay(closest), hourOfDay(end),
                        separation};
    outage.StartsAtSunrise = before.Separation <= LimitAngle && before.Elevation <= 0;
    outage.EndsAtSunset = after.Separation <= LimitAngle && after.Elevation <= 0;
    if (Request.Clock.Follows())
        OnClock(outage, start, closest, end);
    return outage;
}

// The times as the region's clock shows them, each in the offset of its
// moment; the date is the one the clock shows at the start.
void SunOutage::OnClock(SunOutageDay &outage, double start, double closest, double end) const
{
    const double yearStart = static_cast<double>(NewYearSeconds(Request.Year)) - Request.Zone * SecondsPerHour;
    const auto offsetAt = [&](double moment) {
        return Request.Clock.OffsetAt(static_cast<std::int64_t>(std::floor(yearStart + moment * SecondsPerHour)));
    };
    const auto reading = [&](double moment) { return ClockTimeAt(yearStart + moment * SecondsPerHour, offsetAt(moment)); };
    const ClockTime begin = reading(start);
    outage.Day = begin.Day;
    outage.Month = begin.Month;
    outage.Year = begin.Year;
    outage.Start = begin.Hour;
    outage.Closest = reading(closest).Hour;
    outage.End = reading(end).Hour;
    outage.ClockZone = offsetAt(start) / SecondsPerHour;
}

std::vector<SunOutageDay> SunOutage::Days() const
{
    std::vector<SunOutageDay> outages;
    if (!View.Visible)
        return outages;
    SUN_SET_LAENGE(Request.Longitude);
    SUN_SET_BREITE(Request.Latitude);
    SUN_SET_ZEITZONE(Request.Zone);
    CurrentDay = -1;
    const double yearEnd = 24.0 * static_cast<double>(Dates.size() - 1);
    // A pass already running at the year's first midnight belongs to the
    // year before.
    double moment = Inside(SunAt(0)) ? LeavingAfter(0) + HourTolerance : 0;
    while (moment < yearEnd) {
        const double next = std::min(moment + TimeToEnter(SunAt(moment)), yearEnd);
        if (Inside(SunAt(next))) {
            const double end = LeavingAfter(next);
            outages.push_back(Outage(Crossing(next, moment), end));
            moment = end + HourTolerance;
        } else if (next == yearEnd) {
            break;
        } else {
            moment = next;
        }
    }
    return outages;
}
