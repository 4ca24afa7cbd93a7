// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

class DeviceContext;
struct SkyRequest;

// What the chart keeps of the sun after Calculate.
struct ChartSun
{
    double RightAscension = 0.0; // hours
    double Declination = 0.0;    // degrees
    double Azimuth = 0.0;        // degrees from north through east
    double Elevation = 0.0;      // degrees
    double RisingTime = 0.0;     // local decimal hours
    double SettingTime = 0.0;
    double SinAltitudeMargin = 0.0; // sin(altitude) minus the sine of the rising threshold
    double TwilightDayLength = 0.0; // hours, with astronomical twilight
    double DayLength = 0.0;
    double NightLength = 0.0;
    bool Visible = false;
    QString RisingText;  // "hh:mm", at most 6 characters
    QString SettingText;
    double TimeToEvent = 0.0; // hours to (or since) the event of EventCode
    int EventCode = 0;        // 0 .. 6
};

// What the chart keeps of the moon after Calculate.
struct ChartMoon
{
    double RightAscension = 0.0;
    double Declination = 0.0;
    double Azimuth = 0.0;
    double Elevation = 0.0;
    double RisingTime = 0.0;
    double SettingTime = 0.0;
    bool Visible = false;
    bool Waxing = false;
    int DaysToEvent = 0; // whole days to the next full moon (waxing) or new moon (waning)
    QString RisingText;
    QString SettingText;
    double TimeToEvent = 0.0;
    int EventCode = 0;
};

// One row of the star catalogue as the chart keeps it.
struct ChartStar
{
    double RightAscension = 0.0;
    double Declination = 0.0;
    double Azimuth = 0.0;
    double Elevation = 0.0;
    bool Visible = false;
};

// What the chart keeps of a planet after Calculate.
struct ChartPlanet
{
    Planet Body = Planet::Merkur;
    double Azimuth = 0.0;   // degrees from north through east
    double Elevation = 0.0; // degrees, geometric
    double Magnitude = 0.0;
    bool Visible = false;   // above the horizon
};

// A mark the chart drew, where it drew it (logical units of the last
// Draw), with the text of its tooltip.
struct ChartMark
{
    QPoint Where;
    QString Text;
};

// One sky over one place at one moment, and its drawing as a circular
// all-sky chart: zenith in the centre, the horizon on the circle, north up
// and east on the left, as seen looking up. The setters hand their value to
// the engine at once (stars, moon, sun, calendar, in that order); Calculate
// reads back copies of everything the chart shows, so that drawing never
// calls the engine. The engine's instances are shared by every window: a
// window runs its setters and Calculate as one sequence.
class SkyChart
{
public:
    static constexpr int StarCount = 125;
    static constexpr int PlaceNameLength = 50;

    SkyChart() = default;
    virtual ~SkyChart() = default;
    SkyChart(const SkyChart &) = delete;
    SkyChart &operator=(const SkyChart &) = delete;

    // Degrees west positive, degrees north positive, hours east positive.
    void SetLongitude(double longitude);
    void SetLatitude(double latitude);
    void SetZone(double zone);
    void SetTime(double hours);
    void SetSystemTime();
    void SetDate(int day, int month, int year);
    void SetSystemDate();
    void SetPlaceName(const QString &name);
    // The place, zone and moment of `request`, through the setters above.
    void SetRequest(const SkyRequest &request);

    // Reads sun, moon and every catalogue star for the place and moment
    // set, and computes the planets for it.
    virtual void Calculate();
    // Whether Draw shows the planets (after the stars, before moon and
    // sun); off for a new chart, so that it draws exactly the sky of sun,
    // moon and stars.
    void SetPlanetsShown(bool shown) { ShowPlanets = shown; }
    bool PlanetsShown() const { return ShowPlanets; }
    // Draws the chart centred at (x, y) with horizon radius r, in logical
    // units of `dc`; on a printer in black outlines.
    virtual void Draw(DeviceContext &dc, int x, int y, int r);

    // Projects an azimuth and elevation (degrees) with the centre and
    // radius of the last Draw.
    void Project(double azimuth, double elevation);
    // The same projection for a chart centred at `centre` with horizon
    // radius `radius`, without storing it.
    static QPoint ProjectOn(QPoint centre, int radius, double azimuth, double elevation);
    // The marks a tooltip names, for a chart drawn at `centre` with radius
    // `radius`: the stars, the planets when shown, moon and sun, each
    // where it stands above the horizon; in drawing order, the topmost last.
    virtual std::vector<ChartMark> Marks(QPoint centre, int radius) const;
    int ProjX() const { return ProjectedX; }
    int ProjY() const { return ProjectedY; }

    const ChartSun &Sun() const { return SunRecord; }
    const ChartMoon &Moon() const { return MoonRecord; }
    const ChartStar &Star(int row) const { return Stars.at(row); }
    // False when the moment lies outside the years of the planetary
    // theory: then no planet is drawn.
    bool PlanetsInModelYears() const { return PlanetsValid; }
    const ChartPlanet &PlanetRecord(Planet planet) const { return Planets.at(std::size_t(planet)); }
    const QString &DateText() const { return Date; }
    const QString &TimeText() const { return Time; }
    double Longitude() const { return ObserverLongitude; }
    double Latitude() const { return ObserverLatitude; }
    double Zone() const { return ObserverZone; }
    const QString &PlaceName() const { return Place; }
    // The place name, or the position of a place picked on a map.
    QString PlaceOrPosition() const;

private:
    void CalculateSun();
    void CalculateMoon();
    void CalculateStars();
    void CalculatePlanets();
    void DrawDisc(DeviceContext &dc, bool printer);
    void DrawStars(DeviceContext &dc, bool printer);
    void DrawPlanets(DeviceContext &dc, bool printer);
    void DrawMoon(DeviceContext &dc, bool printer);
    void DrawSun(DeviceContext &dc);
    void DrawBodyCircle(DeviceContext &dc);

    int CentreX = 0;
    int CentreY = 0;
    int Diameter = 0;
    int Radius = 0;
    int ProjectedX = 0;
    int ProjectedY = 0;

    ChartSun SunRecord;
    ChartMoon MoonRecord;
    std::array<ChartStar, StarCount> Stars{};
    std::array<ChartPlanet, AllPlanets.size()> Planets{};
    bool PlanetsValid = false;
    bool ShowPlanets = false;

    QString Date;
    QString Time;
    double ObserverLongitude = 0.0;
    double ObserverLatitude = 0.0;
    double ObserverZone = 0.0;
    QString Place;
};
