// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyTexts.h"

#include "app/CoordinateTexts.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyChart.h"

QString DateTimeLine(const SkyChart &chart)
{
    return QStringLiteral("Datum: ") + chart.DateText() + QStringLiteral("     Zeit: ") + chart.TimeText();
}

std::array<LabelledValue, 3> PositionLines(const SkyChart &chart)
{
    return {{
        {QStringLiteral("Länge:  "), LongitudeText(chart.Longitude())},
        {QStringLiteral("Breite: "), LatitudeText(chart.Latitude())},
        {QStringLiteral("Zeitzone: "), TimeZoneText(chart.Zone())},
    }};
}

std::array<LabelledValue, 4> RiseSetLines(const ChartSun &sun, const ChartMoon &moon)
{
    return {{
        {QStringLiteral("Sonnenaufgang: "), sun.RisingText},
        {QStringLiteral("Sonnenuntergang: "), sun.SettingText},
        {QStringLiteral("Mondaufgang: "), moon.RisingText},
        {QStringLiteral("Monduntergang: "), moon.SettingText},
    }};
}

QString MoonPhaseLine(const SkyChart &chart)
{
    return MoonPhaseText(chart.Moon().Waxing, chart.Moon().DaysToEvent);
}
