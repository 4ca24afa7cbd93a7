// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DishPointing.h"

#include "dish/OutageHorizon.h"

#include "dish/FeedRotation.h"
#include "dish/OffsetDish.h"
#include "dish/SunInAzimuth.h"
#include "dish/WorldMagneticModel.h"

#include <erfa.h>

#include <cmath>

namespace {

// Works out the settings of a dish for one satellite. The constructor does the searches once and
// keeps their results; the const methods derive the remaining values on call from these and from
// the stored request. For the outages, OutageRequest turns the request into a search, the days
// found are filtered by the horizon, and SeasonsOf groups what is left.
constexpr double RadiansPerDegree = 3.141592653589793 / 180;
constexpr double SpeedOfLight = 299792.458; // km/s
// Outage days further apart than this belong to two seasons (the sun
// passes a satellite twice a year, about half a year apart).
constexpr int SeasonGap = 30;

int DayNumber(const SunOutageDay &day)
{
    return static_cast<int>(std::lround(DecimalYear(day.Day, day.Month, day.Year) * 366));
}

// Needs the days in order of date, since each is compared only with the last day of the current
// season.
std::vector<OutageSeason> SeasonsOf(const std::vector<SunOutageDay> &days)
{
    std::vector<OutageSeason> seasons;
    for (const SunOutageDay &day : days) {
        // A new season starts with a count of 0; the check on Days below then counts its first
        // day, although Last already equals it.
        if (seasons.empty() || DayNumber(day) - DayNumber(seasons.back().Last) > SeasonGap)
            seasons.push_back({day, day, 0, day});
        OutageSeason &season = seasons.back();
        if (day.Separation < season.Closest.Separation)
            season.Closest = day;
        // Several entries for one date count as a single day.
        if (season.Last.Day != day.Day || season.Last.Month != day.Month || season.Days == 0)
            ++season.Days;
        season.Last = day;
    }
    return seasons;
}

SunOutageRequest OutageRequest(const DishPointingRequest &request)
{
    SunOutageRequest outage;
    outage.Latitude = request.Latitude;
    outage.Longitude = request.Longitude;
    outage.Zone = request.Zone;
    outage.SatelliteLongitude = request.SatelliteLongitude;
    outage.Year = request.Year;
    outage.Dish = request.Dish;
    outage.Clock = request.Clock;
    return outage;
}

}

// View must be set before the body runs, because Azimuth() reads it. The model is used only here
// and no reference to it is kept.
DishPointing::DishPointing(const DishPointingRequest &request, const WorldMagneticModel &model)
    : Asked(request),
      View(SatelliteView::Compute(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      FeedAngle(::FeedRotation(request.Latitude, request.Longitude, request.SatelliteLongitude)),
      MagneticDeclination(
          model.Declination(request.Latitude, request.Longitude, DecimalYear(request.Day, request.Month, request.Year))),
      MagneticModelRead(model.Read()),
      Seasons(SeasonsOf(OutageDaysInFrontOfProfile(SunOutage(OutageRequest(request)).Days(), OutageRequest(request),
                                                   request.Horizon)))
{
    // Below the horizon SunTimes stays empty.
    if (View.Visible)
        SunTimes = SunInAzimuth(request.Latitude, request.Longitude, request.Zone, request.Day, request.Month,
                                request.Year, Azimuth());
    if (request.Elements)
        DailyMotion = DailySwing::Compute(*request.Elements, request.Latitude, request.Longitude, DateStart());
}

GeostationaryRange DishPointing::TrueRange() const
{
    return GeostationaryRange::Compute(Asked.Latitude, Asked.Longitude, Asked.SatelliteLongitude);
}

std::optional<double> DishPointing::Inclinometer() const
{
    if (!(Asked.Offset > 0))
        return std::nullopt;
    return InclinometerReading(View.Elevation, Asked.Offset);
}

double DishPointing::DateStart() const
{
    double zero = 0, day = 0;
    // A negative status means the date was not accepted; the Julian date is then 0.
    if (eraCal2jd(Asked.Year, Asked.Month, Asked.Day, &zero, &day) < 0)
        return 0;
    // At UTC+1 local midnight is 23:00 UTC the day before, so 1/24 day is taken off.
    return zero + day - Asked.Zone / 24;
}

std::optional<int> DishPointing::ElementAge() const
{
    if (!Asked.Elements)
        return std::nullopt;
    // Rounding down makes a date shortly before the epoch -1, not 0.
    return static_cast<int>(std::floor(DateStart() - Asked.Elements->EpochJulianDate));
}

std::optional<double> DishPointing::CompassDirection() const
{
    if (!MagneticDeclination)
        return std::nullopt;
    // fmod keeps the sign, so 360 is added first: azimuth 2 and declination 5 give 357.
    const double direction = std::fmod(Azimuth() - *MagneticDeclination + 360, 360);
    return direction >= 360 ? 0 : direction;
}

double DishPointing::SignalDelay() const
{
    return View.Distance / SpeedOfLight * 1000;
}

std::vector<ObstacleClearance> DishPointing::Clearances() const
{
    // Half the beam lies below the axis: elevation 30 and width 3 give 28.5 degrees, which allows
    // about 5.4 m at 10 m.
    const double lowerEdge = View.Elevation - Asked.Dish.Width() / 2;
    std::vector<ObstacleClearance> clearances;
    for (const double distance : ObstacleDistances) {
        ObstacleClearance clearance{distance, std::nullopt};
        if (lowerEdge > 0)
            clearance.Height = distance * std::tan(lowerEdge * RadiansPerDegree);
        clearances.push_back(clearance);
    }
    return clearances;
}
