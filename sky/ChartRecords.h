// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planets/Planet.h"
#include "sky/SkyPosition.h"

#include <QPoint>
#include <QString>

// The rows of the engine's star catalogue.
inline constexpr int CatalogueStarCount = 125;

// What the chart keeps of the sun after Calculate.
struct ChartSun : SkyPosition
{
    double RisingTime = 0.0; // local decimal hours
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
struct ChartMoon : SkyPosition
{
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
struct ChartStar : SkyPosition
{
    bool Visible = false;
};

// What the chart keeps of a planet after Calculate (the elevation is
// geometric, without refraction).
struct ChartPlanet : SkyPosition
{
    Planet Body = Planet::Merkur;
    double Magnitude = 0.0;
    bool Visible = false; // above the horizon
};

// A mark the chart drew, where it drew it (logical units of the last
// Draw), with the text of its tooltip.
struct ChartMark
{
    QPoint Where;
    QString Text;
};
