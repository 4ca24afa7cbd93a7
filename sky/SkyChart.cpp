// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyChart.h"

#include "app/CoordinateTexts.h"
#include "planets/PlanetSky.h"
#include "platform/DeviceContext.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"
#include "sky/MarkTexts.h"
#include "sky/PlanetLook.h"
#include "sky/SkyRequest.h"
#include "sky/StarNames.h"
#include "text/EngineWords.h"

#include "kosmolib.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);
const QColor Grey(128, 128, 128);
const QColor Orange(255, 128, 0);

// Below this margin the sun stands less than about 1.4 degrees high and
// is drawn in the colour of a rising or setting sun.
constexpr double LowSunMargin = 0.0396;
constexpr double AstronomicalTwilight = -18.0;
constexpr double RisingThreshold = -50.0 / 60.0;
constexpr int SunKindAstronomical = 3;
constexpr int SunKindRising = 0;
// The planets' discs are sized for a chart of this radius (the screen's).
constexpr int PlanetSizeRadius = 150;

QString EngineText(const char *text)
{
    return CodePage::FromWindows1252(QByteArray(text));
}

// The engine's date with its weekday in the shown language.
QString ShownDate(const char *text)
{
    return QString::fromStdString(DateWithWeekday(EngineText(text).toStdString(), ShownLanguage()));
}

// The disc of the horizon: blue by day, grey while the sun is down, black
// once it is more than 18 degrees below the horizon.
QColor DiscColour(const ChartSun &sun)
{
    if (sun.SinAltitudeMargin - SinDegrees(AstronomicalTwilight) + SinDegrees(RisingThreshold) < 0)
        return Black;
    return sun.Visible ? Blue : Grey;
}

}

void SkyChart::SetLongitude(double longitude)
{
    ObserverLongitude = longitude;
    STAR_SET_LAENGE(longitude);
    MOON_SET_LAENGE(longitude);
    SUN_SET_LAENGE(longitude);
    CAL_SET_LAENGE(longitude);
}

void SkyChart::SetLatitude(double latitude)
{
    ObserverLatitude = latitude;
    STAR_SET_BREITE(latitude);
    MOON_SET_BREITE(latitude);
    SUN_SET_BREITE(latitude);
    CAL_SET_BREITE(latitude);
}

void SkyChart::SetZone(double zone)
{
    ObserverZone = zone;
    STAR_SET_ZEITZONE(zone);
    MOON_SET_ZEITZONE(zone);
    SUN_SET_ZEITZONE(zone);
    CAL_SET_ZEITZONE(zone);
}

void SkyChart::SetTime(double hours)
{
    STAR_SET_TIME(hours);
    MOON_SET_TIME(hours);
    SUN_SET_TIME(hours);
    CAL_SET_TIME(hours);
    Time = EngineText(CAL_GET_TIME_STR());
}

void SkyChart::SetSystemTime()
{
    STAR_SET_SYS_TIME();
    MOON_SET_SYS_TIME();
    SUN_SET_SYS_TIME();
    CAL_SET_SYS_TIME();
    Time = EngineText(CAL_GET_TIME_STR());
}

void SkyChart::SetDate(int day, int month, int year)
{
    const auto d = int16_t(day);
    const auto m = int16_t(month);
    const auto y = int16_t(year);
    STAR_SET_TMJ(d, m, y);
    MOON_SET_TMJ(d, m, y);
    SUN_SET_TMJ(d, m, y);
    CAL_SET_TMJ(d, m, y);
    Date = ShownDate(CAL_GET_DATE_STR());
}

void SkyChart::SetSystemDate()
{
    STAR_SET_SYS_DATE();
    MOON_SET_SYS_DATE();
    SUN_SET_SYS_DATE();
    CAL_SET_SYS_DATE();
    Date = ShownDate(CAL_GET_DATE_STR());
}

void SkyChart::SetPlaceName(const QString &name)
{
    Place = name.left(PlaceNameLength);
}

QString SkyChart::PlaceOrPosition() const
{
    return Place.isEmpty() ? PositionText(Longitude(), Latitude()) : Place;
}

void SkyChart::SetRequest(const SkyRequest &request)
{
    SetPlaceName(request.PlaceName);
    SetLatitude(request.Latitude);
    SetLongitude(request.Longitude);
    SetZone(request.Zone);
    SetTime(request.Time);
    SetDate(request.Day, request.Month, request.Year);
}

void SkyChart::Calculate()
{
    CalculateSun();
    CalculateMoon();
    CalculateStars();
    CalculatePlanets();
}

void SkyChart::CalculateSun()
{
    // The twilight kind first: its day length is the only value kept of it.
    SUN_CALCULATE(SunKindAstronomical);
    SunRecord.TwilightDayLength = SUN_GET_DAYLEN();
    SUN_CALCULATE(SunKindRising);
    ChartSun &sun = SunRecord;
    sun.Azimuth = SUN_GET_AZ();
    sun.Elevation = SUN_GET_EL();
    sun.RightAscension = SUN_GET_RE();
    sun.Declination = SUN_GET_DE();
    sun.SinAltitudeMargin = SUN_GET_SIN_H();
    sun.Visible = SUN_IST_SICHTBAR() != 0;
    sun.RisingTime = SUN_GET_AUFGANG();
    sun.DayLength = SUN_GET_DAYLEN();
    sun.NightLength = SUN_GET_NIGHTLENL();
    sun.SettingTime = SUN_GET_UNTERGANG();
    sun.RisingText = EngineText(SUN_GET_AUFGANG_STR());
    sun.SettingText = EngineText(SUN_GET_UNTERGANG_STR());
    int16_t code = 0;
    sun.TimeToEvent = SUN_GET_TIME_TO_UNTER(&code);
    sun.EventCode = code;
}

void SkyChart::CalculateMoon()
{
    MOON_CALCULATE();
    ChartMoon &moon = MoonRecord;
    moon.Azimuth = MOON_GET_AZ();
    moon.Elevation = MOON_GET_EL();
    moon.RightAscension = MOON_GET_RE();
    moon.Declination = MOON_GET_DE();
    moon.Visible = MOON_IST_SICHTBAR() != 0;
    moon.RisingTime = MOON_GET_AUFGANG();
    moon.SettingTime = MOON_GET_UNTERGANG();
    moon.RisingText = EngineText(MOON_GET_AUFGANG_STR());
    moon.SettingText = EngineText(MOON_GET_UNTERGANG_STR());
    moon.Waxing = MOON_ZUNEHMEND() != 0;
    moon.DaysToEvent = MOON_DAYS_TO_FULL();
    int16_t code = 0;
    moon.TimeToEvent = MOON_GET_TIME_TO_UNTER(&code);
    moon.EventCode = code;
}

void SkyChart::CalculateStars()
{
    for (int row = 0; row < StarCount; ++row) {
        STAR_SELECT(int16_t(row));
        STAR_CALCULATE();
        ChartStar &star = Stars[row];
        star.Azimuth = STAR_GET_AZ();
        star.Elevation = STAR_GET_EL();
        star.RightAscension = STAR_GET_RE();
        star.Declination = STAR_GET_DE();
        star.Visible = STAR_IST_SICHTBAR() != 0;
    }
}

void SkyChart::CalculatePlanets()
{
    // The moment as the calendar instance holds it after the setters,
    // whether given or read from the PC clock.
    const PlanetMoment moment = MomentFromLocal(CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR(), CAL_GET_TIME(),
                                                ObserverZone);
    PlanetsValid = InModelYears(moment);
    if (!PlanetsValid)
        return;
    const PlanetSky sky(moment, Observer{ObserverLongitude, ObserverLatitude});
    for (Planet planet : AllPlanets) {
        const PlanetPlace place = sky.Place(planet);
        ChartPlanet &record = Planets[std::size_t(planet)];
        record.Body = planet;
        record.Azimuth = place.Sky.Azimuth;
        record.Elevation = place.Sky.Elevation;
        record.Magnitude = place.Magnitude;
        record.Visible = place.Sky.Elevation > 0.0;
    }
}

void SkyChart::Project(double azimuth, double elevation)
{
    const QPoint point = ProjectOn(QPoint(CentreX, CentreY), Radius, azimuth, elevation);
    ProjectedX = point.x();
    ProjectedY = point.y();
}

QPoint SkyChart::ProjectOn(QPoint centre, int radius, double azimuth, double elevation)
{
    const double a = azimuth / 180.0 * std::numbers::pi;
    const double e = elevation / 180.0 * std::numbers::pi;
    const double r = radius - 2 * radius * e / std::numbers::pi;
    const double phi = -a - std::numbers::pi / 2;
    return QPoint(int(std::lround(centre.x() + r * std::cos(phi))), int(std::lround(centre.y() + r * std::sin(phi))));
}

std::vector<ChartMark> SkyChart::Marks(QPoint centre, int radius) const
{
    const auto PointOf = [centre, radius](double azimuth, double elevation) {
        return ProjectOn(centre, radius, azimuth, elevation);
    };
    std::vector<ChartMark> marks;
    for (int row = 0; row < StarCount; ++row) {
        const ChartStar &star = Stars[std::size_t(row)];
        const QString name = StarName(row);
        if (star.Visible && !name.isEmpty())
            marks.push_back({PointOf(star.Azimuth, star.Elevation), StarMarkText(name, star.Azimuth, star.Elevation)});
    }
    if (ShowPlanets && PlanetsValid) {
        for (const ChartPlanet &planet : Planets) {
            if (planet.Visible)
                marks.push_back({PointOf(planet.Azimuth, planet.Elevation),
                                 BodyMarkText(QString::fromUtf8(PlanetName(planet.Body, ShownLanguage())), planet.Azimuth,
                                              planet.Elevation, planet.Magnitude)});
        }
    }
    if (MoonRecord.Visible)
        marks.push_back({PointOf(MoonRecord.Azimuth, MoonRecord.Elevation),
                         BodyMarkText(QCoreApplication::translate("SkyChart", "Mond"), MoonRecord.Azimuth, MoonRecord.Elevation,
                                      MoonMagnitude(SunRecord, MoonRecord))});
    if (SunRecord.Visible)
        marks.push_back({PointOf(SunRecord.Azimuth, SunRecord.Elevation),
                         BodyMarkText(QCoreApplication::translate("SkyChart", "Sonne"), SunRecord.Azimuth, SunRecord.Elevation, SunMagnitude)});
    return marks;
}

void SkyChart::Draw(DeviceContext &dc, int x, int y, int r)
{
    CentreX = x;
    CentreY = y;
    Radius = r;
    Diameter = 2 * r;
    const bool printer = dc.GetDeviceCaps(DeviceCap::Technology) != int(DeviceInfo::Technology::RasterDisplay);
    DrawDisc(dc, printer);
    DrawStars(dc, printer);
    if (ShowPlanets && PlanetsValid)
        DrawPlanets(dc, printer);
    DrawMoon(dc, printer);
    DrawSun(dc);
}

void SkyChart::DrawDisc(DeviceContext &dc, bool printer)
{
    const Brush old = dc.SelectObject(printer ? Brush::Hollow() : Brush::Solid(DiscColour(SunRecord)));
    dc.Ellipse(CentreX - Radius, CentreY - Radius, CentreX + Radius, CentreY + Radius);
    dc.SelectObject(old);
}

void SkyChart::DrawStars(DeviceContext &dc, bool printer)
{
    const QColor colour = printer ? Black : White;
    for (const ChartStar &star : Stars) {
        Project(star.Azimuth, star.Elevation);
        if (!star.Visible)
            continue;
        dc.SetPixel(ProjectedX, ProjectedY, colour);
        dc.SetPixel(ProjectedX + 1, ProjectedY, colour);
        dc.SetPixel(ProjectedX, ProjectedY + 1, colour);
    }
}

void SkyChart::DrawPlanets(DeviceContext &dc, bool printer)
{
    for (const ChartPlanet &planet : Planets) {
        Project(planet.Azimuth, planet.Elevation);
        if (!planet.Visible)
            continue;
        const int size = std::max(1, PlanetDiscSize(planet.Magnitude) * Radius / PlanetSizeRadius);
        const int left = ProjectedX - size / 2;
        const int top = ProjectedY - size / 2;
        if (printer) {
            const Pen oldPen = dc.SelectObject(Pen::Hollow());
            const Brush old = dc.SelectObject(Brush::Black());
            dc.Ellipse(left, top, left + size + 1, top + size + 1);
            dc.SelectObject(old);
            dc.SelectObject(oldPen);
            continue;
        }
        // A disc of whole pixels: the square without its corners from 3 up.
        const QColor colour = PlanetColour(planet.Body);
        for (int dy = 0; dy < size; ++dy) {
            for (int dx = 0; dx < size; ++dx) {
                const bool corner = size > 2 && (dx == 0 || dx == size - 1) && (dy == 0 || dy == size - 1);
                if (!corner)
                    dc.SetPixel(left + dx, top + dy, colour);
            }
        }
    }
}

void SkyChart::DrawMoon(DeviceContext &dc, bool printer)
{
    Project(MoonRecord.Azimuth, MoonRecord.Elevation);
    if (!MoonRecord.Visible)
        return;
    const Brush old = dc.SelectObject(printer ? Brush::Hollow() : Brush::Solid(White));
    DrawBodyCircle(dc);
    dc.SelectObject(old);
}

void SkyChart::DrawSun(DeviceContext &dc)
{
    Project(SunRecord.Azimuth, SunRecord.Elevation);
    if (!SunRecord.Visible)
        return;
    const Brush old = dc.SelectObject(Brush::Solid(LowSunMargin > SunRecord.SinAltitudeMargin ? Orange : Yellow));
    DrawBodyCircle(dc);
    dc.SelectObject(old);
}

void SkyChart::DrawBodyCircle(DeviceContext &dc)
{
    const int d = Radius / 16;
    dc.Ellipse(ProjectedX - d / 2, ProjectedY - d / 2, ProjectedX + d / 2, ProjectedY + d / 2);
}
